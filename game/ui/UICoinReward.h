#pragma once
// A flying coin.
#include "ui/UIReward.h"

class UICoinReward : public UIReward {};
