#pragma once
// Pays the survey wall's rewards: each reward the partner reports joins the tokens or the coins queue by
// its placement ("tokens", "coins"; others are ignored), and once the boot overlay has gone the queues
// are paid in turn, a tokens reward then a coins reward, each credit with its rising +N and 0.75 s of
// real time before the next.
//
// The queues are the save record "SurveyRewards", flushed when a reward arrives; a credit takes its
// amount out in the frame the balance is saved, so one flush holds both and a reward survives a closed
// game exactly once.
#include "foundation/BaseSceneComponent.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

class TapResearchRewardListener : public BaseSceneComponent {
public:
    static constexpr const char* GameSaveKey = "SurveyRewards";
    static constexpr float StartSeconds = 0.5f;
    static constexpr float CreditSeconds = 0.75f;

    class GameSaveData : public GameSaveObject {
    public:
        std::vector<int> tokens; // oldest first
        std::vector<int> coins;
        template <class V> void Fields(V& v) {
            v("tokens", tokens);
            v("coins", coins);
        }
    };
    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();

    void Awake() override;
    void Start() override;

private:
    void OnReward(int amount, const std::string& placementName);
    engine::Routine CreditCR();
    // Takes the oldest amount out of the queue and credits it; the amount, 0 when nothing was paid.
    int CreditNext(std::vector<int>& queue, bool tokens);
};
