#include "economy/AskForReview.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"

void AskForReview::GenerateReward() {
    bool tokensReward = false;
    Map* map = Map::InstanceExists() ? Map::Instance() : nullptr;
    Economy* economy = Economy::InstanceExists() ? Economy::Instance() : nullptr;
    Progress* progress = Progress::InstanceExists() ? Progress::Instance() : nullptr;
    Currency* currency = Currency::InstanceExists() ? Currency::Instance() : nullptr;
    // Stuck behind tokens: tokens help most.
    if (map && economy && map->GetNumTokenLockedPuzzlesForCurrentChapter() > 0 &&
        economy->GetAffordablePuzzleInCurrentChapter() == 0)
        tokensReward = true;
    if (progress && currency && progress->GetCurrentChapter() != 1 && currency->coins() > coinThreshold)
        tokensReward = true;
    rewardType = tokensReward ? CurrencyType::Tokens : CurrencyType::Coins;
    rewardAmount = tokensReward ? tokens : coins;
}
