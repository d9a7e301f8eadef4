#pragma once
// Clones of the scene's flying-coin template.
#include "ui/UICoinReward.h"
#include "ui/UIObjectPool.h"

class UICoinRewardPool : public UIObjectPool<UICoinReward> {};
