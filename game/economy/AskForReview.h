#pragma once
// The review prompt, in its least form until the feature lands: it never prompts on its own, but it
// picks the reward the review popup offers, by the player's situation.
#include "economy/CurrencyType.h"
#include "foundation/Singleton.h"

class AskForReview : public Singleton<AskForReview> {
public:
    int tokens = 20;
    int coins = 200;
    // A coin balance above this makes the reward tokens (outside chapter 1).
    int coinThreshold = 300;

    // Picks the reward for the popup being shown.
    void GenerateReward();
    CurrencyType GetRewardCurrency() const { return rewardType; }
    int GetRewardAmount() const { return rewardAmount; }

private:
    CurrencyType rewardType = CurrencyType::Coins;
    int rewardAmount = 0;
};
