#pragma once
// A flying token.
#include "ui/UIReward.h"

class UITokenReward : public UIReward {};
