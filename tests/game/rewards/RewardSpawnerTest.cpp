/*
 * Checks the flying reward icons and the rising "+N" texts in a headless scene, by starting the
 * spawners' coroutines and stepping frames by hand. Each test gets its own scene from SetUp, so no
 * icon or text is out when it begins. Results are read from the pools: activeCount for how many
 * are out, the lists for which ones and what they say.
 */
#include "RewardsWorld.h"

#include "game/LogCapture.h"

#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class RewardSpawnerTest : public ::testing::Test {
protected:
    RewardsWorld w;
    void SetUp() override {
        w.BuildAll();
        w.Start();
    }
    // The "+N" texts out of the pool right now.
    std::vector<std::string> AmountTexts() const {
        std::vector<std::string> texts;
        for (auto& ref : w.amountPool->list)
            if (ref && ref->gameObject()->ActiveSelf()) texts.push_back(ref->text->text);
        return texts;
    }
};

TEST_F(RewardSpawnerTest, IconsAndAmountTextFollowCountAndAmount) {
    struct Case {
        int count, amount;
        int icons;       // icons that fly
        bool amountText; // "+amount" rises at the counter
    };
    const Case cases[] = {
        {0, 25, 0, true},
        {3, 3, 3, true},
        {250, 250, 10, true}, // however many the caller asks for, ten at most
        {5, 0, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " icons asked, amount " + std::to_string(c.amount));
        int launched = 0;
        std::vector<bool> wasActive(w.coinPool->list.size(), false);
        std::vector<std::string> texts;
        w.spawner->StartCoroutine(w.spawner->SpawnCoins(0.0f, {540, 960, 0}, c.count, c.amount));
        // 150 frames are 2.5 seconds of game time at 60 frames a second.
        for (int frame = 0; frame < 150; ++frame) {
            // The size is taken again each frame, so an item the pool adds during the burst gets a
            // slot that starts as not active.
            wasActive.resize(w.coinPool->list.size(), false);
            for (std::size_t i = 0; i < w.coinPool->list.size(); ++i) {
                bool active = w.coinPool->list[i]->gameObject()->ActiveSelf();
                // Counts the change from inactive to active, so an item that is taken out of the
                // pool twice counts as two launches.
                launched += active && !wasActive[i];
                wasActive[i] = active;
            }
            // A text stays up for many frames, so each string is kept once.
            for (const std::string& t : AmountTexts())
                if (std::find(texts.begin(), texts.end(), t) == texts.end()) texts.push_back(t);
            w.world->Frames(1);
        }
        EXPECT_EQ(launched, c.icons);
        EXPECT_EQ(texts, c.amountText ? std::vector<std::string>{"+" + std::to_string(c.amount)}
                                      : std::vector<std::string>{});
        w.Seconds(2.5);
        EXPECT_EQ(w.coinPool->activeCount, 0); // every icon and text is back in its pool
        EXPECT_EQ(w.amountPool->activeCount, 0);
    }
}

TEST_F(RewardSpawnerTest, IconsLeaveOneTenthOfASecondApartAndTheTextRisesAfterHalfASecond) {
    w.spawner->StartCoroutine(w.spawner->SpawnTokens(0.0f, {540, 960, 0}, 3, 3));
    EXPECT_EQ(w.tokenPool->activeCount, 1); // the first leaves at once
    w.Seconds(0.05);
    EXPECT_EQ(w.tokenPool->activeCount, 1);
    // 3 and 12 frames make 0.25 s, past the third icon's start at 0.2 s. The next two steps reach
    // 0.45 s and 0.55 s, on either side of the text's start at 0.5 s.
    w.Seconds(0.2);
    EXPECT_EQ(w.tokenPool->activeCount, 3);
    w.Seconds(0.2);
    EXPECT_EQ(w.amountPool->activeCount, 0);
    w.Seconds(0.1);
    EXPECT_EQ(w.amountPool->activeCount, 1);
}

TEST_F(RewardSpawnerTest, AnIconFliesToWhereItsCounterWasAtLaunch) {
    engine::Vector3 start{540, 600, 0};
    // Read before the launch, because the counter is moved during the flight and the icon has to
    // be measured against the old place.
    engine::Vector3 counter = engine::Transform::Of(w.tokenCounter->gameObject())->Position();
    w.spawner->SpawnToken(start);
    UITokenReward* icon = nullptr;
    for (auto& ref : w.tokenPool->list)
        if (ref->gameObject()->ActiveSelf()) icon = ref.Get();
    ASSERT_NE(icon, nullptr);
    // The counter moving during the flight doesn't steer the icon.
    w.tokenCounter->AnchoredPosition({0, 0});
    // 57 frames are 0.95 s, just short of landing; the five more below carry the icon past its
    // end.
    w.world->Frames(57);
    engine::Vector3 at = engine::Transform::Of(icon->gameObject())->Position();
    EXPECT_LT(std::hypot(at.x - counter.x, at.y - counter.y), 10.0f);
    EXPECT_LT(icon->canvasGroup->alpha, 0.5f); // fading as it arrives
    w.world->Frames(5);
    EXPECT_FALSE(icon->gameObject()->ActiveSelf());
}

TEST_F(RewardSpawnerTest, AmountOfZeroStillLogsAndWaitsThenShowsNothing) {
    LogCapture log;
    w.amountSpawner->Debug_Spawn(0.5f, CurrencyType::Coins, 0);
    EXPECT_TRUE(log.Contains("SPAWN - 0.5  amount - 0"));
    w.Seconds(1.0);
    EXPECT_EQ(w.amountPool->activeCount, 0);
}

} // namespace
