/*
 * Checks that a reward box stays closed until ContinueAnimation is called, and that its opening
 * sounds play when it stands alone or under a chapter-rewards popup that has been shown, but not
 * under one that never was. Each case builds a fresh world and compares clip counts from before
 * and after opening.
 */
#include "RewardsWorld.h"

#include "economy/UIChapterRewardsPopup.h"
#include "ui/UIRewardBox.h"

#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int Plays(const std::string& clip) {
    auto played = RewardsWorld::Played();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

TEST(RewardBox, WaitsToBeOpenedAndSoundsOnlyUnderAPopupThatWasShown) {
    struct Case {
        const char* name;
        bool underPopup, popupShown;
        bool sounds;
    };
    const Case cases[] = {
        {"on its own", false, false, true},
        {"under a chapter-rewards popup never shown", true, false, false},
        {"under a chapter-rewards popup shown once", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsWorld w;
        w.BuildAll(false);
        w.AddAudio();
        engine::GameObject* parent = w.canvas;
        UIChapterRewardsPopup* popup = nullptr;
        if (c.underPopup) {
            popup = engine::GameObject::Create("ChapterRewardsPopup", w.canvas)
                        ->AddComponent<UIChapterRewardsPopup>();
            parent = popup->gameObject();
        }
        auto* boxObject = RewardsWorld::Rect("RewardBox", parent, {0, 0}, {320, 320})->gameObject();
        // The closed frame is added first because GetComponentInChildren below returns the first
        // Image it finds, and the test expects that one to be active.
        for (const char* frame : {"reward_box_closed", "reward_box_opening", "reward_box_open"})
            RewardsWorld::Rect(frame, boxObject, {0, 0}, {320, 320})
                ->gameObject()
                ->AddComponent<engine::Image>();
        boxObject->AddComponent<engine::Animator>()->AddState("Open", UIRewardBox::OpenClip());
        UIRewardBox* box = boxObject->AddComponent<UIRewardBox>();
        w.Start();
        // Writing showCount directly marks the popup as shown without running its show sequence.
        if (popup && c.popupShown) popup->showCount = 1;
        // These counts are subtracted below, so clips played before the box opens don't matter.
        const int fanfares = Plays("DailyRewardFanfare"), thuds = Plays("DailyRewardThud");
        w.Seconds(1.5);
        EXPECT_FALSE(box->animator->Enabled()); // paused, closed, until the player opens it
        EXPECT_TRUE(box->gameObject()->GetComponentInChildren<engine::Image>()->gameObject()->ActiveSelf());
        box->ContinueAnimation();
        w.Seconds(1.5);
        EXPECT_EQ(Plays("DailyRewardFanfare") - fanfares, c.sounds ? 1 : 0);
        EXPECT_EQ(Plays("DailyRewardThud") - thuds, c.sounds ? 1 : 0);
    }
}

} // namespace
