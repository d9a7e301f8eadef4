#include "economy/AskForReview.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"

void AskForReview::GenerateReward() {
    bool tokensReward = false;
    Map* map = Map::Find();
    Economy* economy = Economy::Find();
    Progress* progress = Progress::Find();
    Currency* currency = Currency::Find();
    // Stuck behind tokens: tokens help most.
    if (map && economy && map->GetNumTokenLockedPuzzlesForCurrentChapter() > 0 &&
        economy->GetAffordablePuzzleInCurrentChapter() == 0)
        tokensReward = true;
    if (progress && currency && progress->GetCurrentChapter() != 1 && currency->coins() > coinThreshold)
        tokensReward = true;
    rewardType = tokensReward ? CurrencyType::Tokens : CurrencyType::Coins;
    rewardAmount = tokensReward ? tokens : coins;
}
