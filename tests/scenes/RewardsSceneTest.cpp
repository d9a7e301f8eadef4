/*
 * Plays the puzzle-completed popup from its first show to its result, with the reward effects
 * built into the same scene. The main button is tapped twice: the first tap collects, sending coin
 * and token icons from the spawner's pools, and the second continues. In between the button goes
 * away and comes back, so the test waits on its visibility rather than on a fixed time. Balances
 * live in an in-memory store, installed before the save and currency objects exist.
 */
#include "scenes/CompletedPopupLayout.h"
#include "scenes/RewardsLayout.h"

#include "economy/Currency.h"
#include "foundation/save/GameSave.h"
#include "foundation/text/StringTable.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "ui/UICoinRewardPool.h"
#include "ui/UIPopup.h"
#include "ui/UIRewardSpawner.h"
#include "ui/UITokenRewardPool.h"

#include "engine/io/KeyValueStore.h"
#include "engine/io/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"

#include <memory>
#include <vector>

namespace {

class RewardsSceneTest : public uitest::UIScene {
protected:
    UIPuzzleCompletedPopup* popup = nullptr;
    RewardsLayout::Effects effects;
    Currency* currency = nullptr;
    std::vector<int> results;

    void SetUp() override {
        engine::KeyValueStore::Install(std::make_unique<engine::MemoryKeyValueStore>());
        uitest::UIScene::SetUp();
        engine::GameObject::Create("GameSave")->AddComponent<GameSave>();
        engine::GameObject::Create("StringTable")->AddComponent<StringTable>()->Init("english");
        currency = engine::GameObject::Create("Currency")->AddComponent<Currency>();
        popup = CompletedPopupLayout::Build(root);
        effects = RewardsLayout::Build(root);
        Step(3);
    }
    void TearDown() override {
        UIPopup::activePopup.Reset();
        uitest::UIScene::TearDown();
        engine::KeyValueStore::Install(nullptr);
    }
    // Gives up silently after 600 frames, so callers must check the outcome themselves.
    void StepUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 600 && !condition(); ++i)
            Step();
    }
    bool MainButtonUp() const { return popup->mainButton->gameObject()->ActiveInHierarchy(); }
};

TEST_F(RewardsSceneTest, TheLaidOutPopupCollectsWithFlyingIconsAndContinues) {
    EXPECT_EQ(UIRewardSpawner::Instance(), effects.spawner);
    // The code is recorded in Hide's callback, not at the tap, which is why the end of the test
    // steps 30 frames before it looks at the results.
    popup->SetAction([this](int code) { popup->Hide([this, code] { results.push_back(code); }); });
    popup->chapterNumber = 1;
    popup->puzzleNumber = 3;
    popup->coins = 30;
    popup->tokens = 1;
    popup->Show();
    StepUntil([&] { return MainButtonUp(); });
    ASSERT_TRUE(MainButtonUp());
    EXPECT_EQ(popup->mainButtonText->text, StringTable::Get("collect").value());
    EXPECT_EQ(popup->coinText->text, "+30");

    Tap(Center(popup->mainButton->gameObject()->GetComponent<engine::RectTransform>()));
    StepUntil([&] { return effects.spawner->coinRewardPool->activeCount > 0; });
    EXPECT_GT(effects.spawner->tokenRewardPool->activeCount, 0);
    StepUntil([&] { return MainButtonUp(); });
    // A new save starts with 500 coins and 10 tokens, so the rewards of 30 and 1 give 530 and 11.
    EXPECT_EQ(currency->coins(), 530);
    EXPECT_EQ(currency->tokens(), 11);
    EXPECT_EQ(popup->mainButtonText->text, StringTable::Get("continue").value());

    Tap(Center(popup->mainButton->gameObject()->GetComponent<engine::RectTransform>()));
    Step(30);
    EXPECT_EQ(results, std::vector<int>{UIPuzzleCompletedPopup::CONTINUE});
}

} // namespace
