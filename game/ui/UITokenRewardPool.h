#pragma once
// Clones of the scene's flying-token template.
#include "ui/UIObjectPool.h"
#include "ui/UITokenReward.h"

class UITokenRewardPool : public UIObjectPool<UITokenReward> {};
