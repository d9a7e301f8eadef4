#pragma once
// A rewarded video's reward as the SDK reported it.
#include <string>

struct RewardInfo {
    std::string Product;
    double Amount = 0;
};
