/*
 * Turns reported rewards into currency through two queues that outlast the run. OnReward only
 * appends and saves, while CreditCR drains the queues one amount at a time through CreditNext.
 * Both work on gameSaveData, so Start swaps in the stored record and merges the early rewards
 * before it starts the crediting routine.
 */
#include "ads/TapResearchRewardListener.h"

#include "ads/TR.h"
#include "economy/Currency.h"
#include "foundation/Boot.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "ui/UIRewardAmountSpawner.h"

#include "engine/core/Debug.h"

void TapResearchRewardListener::Awake() {
    BaseSceneComponent::Awake();
    TR::OnReceivedRewardEvent.Subscribe(
        this, [this](const TR::Reward& reward) { OnReward(reward.amount, reward.placementName); });
}

void TapResearchRewardListener::Start() {
    BaseSceneComponent::Start();
    if (GameSave* store = GameSave::Instance()) {
        // Rewards heard before the record was read stay behind the saved ones.
        auto early = gameSaveData;
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, false);
        store->Load(gameSaveData.get());
        // Skipped when PrepareObject handed back the same object: appending a queue to itself
        // would double its rewards.
        if (early != gameSaveData) {
            gameSaveData->tokens.insert(gameSaveData->tokens.end(), early->tokens.begin(),
                                        early->tokens.end());
            gameSaveData->coins.insert(gameSaveData->coins.end(), early->coins.begin(), early->coins.end());
            if (!early->tokens.empty() || !early->coins.empty())
                GameSaveObjectExtensions::Save(gameSaveData.get(), true);
        }
    } else {
        engine::Debug::LogError(
            "[TapResearchRewardListener] No save store: survey rewards are kept for this run only");
    }
    StartCoroutine(CreditCR());
}

void TapResearchRewardListener::OnReward(int amount, const std::string& placementName) {
    if (placementName == "tokens")
        gameSaveData->tokens.push_back(amount);
    else if (placementName == "coins")
        gameSaveData->coins.push_back(amount);
    else
        return;
    GameSaveObjectExtensions::Save(gameSaveData.get(), true);
}

int TapResearchRewardListener::CreditNext(std::vector<int>& queue, bool tokens) {
    Currency* currency = Currency::Find();
    // While no Currency is found the amount stays queued, and CreditCR tries it again on a later
    // frame.
    if (queue.empty() || !currency) return 0;
    const int amount = queue.front();
    queue.erase(queue.begin());
    // Saved in this frame with the balance the credit changes: one flush holds both.
    GameSaveObjectExtensions::Save(gameSaveData.get(), true);
    // A zero or negative amount has already left the queue, so it is dropped for good; returning 0
    // makes CreditCR skip the gap.
    if (amount <= 0) return 0;
    const CurrencyType type = tokens ? CurrencyType::Tokens : CurrencyType::Coins;
    currency->IncreaseBy(type, amount);
    engine::Debug::Log("[TapResearchRewardListener] Survey reward credited: " + std::to_string(amount) +
                       (tokens ? " tokens" : " coins"));
    StartCoroutine(UIRewardAmountSpawner::Spawn(0, type, amount));
    return amount;
}

engine::Routine TapResearchRewardListener::CreditCR() {
    while (Boot::InstanceExists())
        co_await engine::NextFrame();
    engine::WaitForSecondsRealtime settle{StartSeconds};
    co_await settle;
    while (true) {
        // With tokens {5, 10} and coins {3} the order is 5 tokens, 3 coins, 10 tokens, with a gap
        // after each.
        if (CreditNext(gameSaveData->tokens, true) > 0) {
            engine::WaitForSecondsRealtime gap{CreditSeconds};
            co_await gap;
        }
        if (CreditNext(gameSaveData->coins, false) > 0) {
            engine::WaitForSecondsRealtime gap{CreditSeconds};
            co_await gap;
        }
        // Needed even when both queues are empty, or the loop would never give the frame back.
        co_await engine::NextFrame();
    }
}
