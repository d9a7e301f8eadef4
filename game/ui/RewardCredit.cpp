/*
 * Moves a reward through three separate steps: held as pending, shown as flying icons, then added
 * to the balances. The pending id ties the first step to the last, so both must be given the same
 * one. The icons don't touch the balances here.
 */
#include "ui/RewardCredit.h"

#include "ui/UIRewardSpawner.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"

#include <algorithm>
#include <string>

namespace {

Currency* TheCurrency() {
    return Currency::Find();
}

} // namespace

void RewardCredit::AddPending(Currency::PendingId id, int coins, int tokens) {
    Currency* currency = TheCurrency();
    if (!currency) return;
    if (tokens > 0) currency->AddPending(id, CurrencyType::Tokens, tokens);
    if (coins > 0) currency->AddPending(id, CurrencyType::Coins, coins);
}

void RewardCredit::LaunchIcons(engine::Component& host, engine::Vector3 coinsFrom, engine::Vector3 tokensFrom,
                               int coins, int tokens) {
    if (UIRewardSpawner::InstanceDoesNotExist()) return;
    UIRewardSpawner* spawner = UIRewardSpawner::Instance();
    // Only the icon count is capped; the full amount goes along as the last argument, so a large
    // reward flies few icons but keeps its value.
    if (coins > 0)
        host.StartCoroutine(
            spawner->SpawnCoins(0.0f, coinsFrom, std::min(coins, UIRewardSpawner::MaxIcons), coins));
    if (tokens > 0)
        host.StartCoroutine(
            spawner->SpawnTokens(0.0f, tokensFrom, std::min(tokens, UIRewardSpawner::MaxIcons), tokens));
}

bool RewardCredit::Credit(const char* owner, Currency::PendingId id, int coins, int tokens) {
    Currency* currency = TheCurrency();
    if (!currency) {
        engine::Debug::LogError(std::string("[") + owner + "] No currency: the rewards can't be credited");
        return false;
    }
    // Clears the id even when both amounts are zero, and that still counts as success.
    currency->ClearAllPending(id);
    if (coins > 0) currency->IncreaseBy(CurrencyType::Coins, coins);
    if (tokens > 0) currency->IncreaseBy(CurrencyType::Tokens, tokens);
    return true;
}
