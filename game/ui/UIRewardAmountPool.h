#pragma once
// Clones of the scene's "+N" template.
#include "ui/UIObjectPool.h"
#include "ui/UIRewardAmount.h"

class UIRewardAmountPool : public UIObjectPool<UIRewardAmount> {};
