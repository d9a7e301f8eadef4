/*
 * Checks the split-word map against stored progress: which items the list holds, how each button
 * and chapter badge looks, and what is animated or announced. Tests store a progress record, build
 * the home screen in split-word mode, and find buttons by puzzle number through the chapter that
 * holds them. Looks are compared by sprite name. A change made to progress or tokens afterwards
 * reaches the map through Refresh(), and timed effects are checked by stepping the scene to
 * moments on either side of the expected change.
 */
#include "SplitWordFixture.h"

#include "foundation/text/Localisation.h"
#include "puzzle/Map2.h"
#include "puzzle/UIMap2Chapter.h"
#include "puzzle/UIMap2OverallProgressIndicator.h"
#include "puzzle/UIMap2PuzzleButton.h"
#include "puzzle/UIMap2ScrollingList.h"
#include "puzzle/UIMapChapterNumber.h"
#include "puzzle/UIMapNotEnglish.h"
#include "puzzle/UIMapProgressBar.h"

#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

class UIMap2Test : public SplitWordFixture {
protected:
    // The language is global, and CheckList() may leave German loaded. English is restored for the
    // tests that follow.
    void TearDown() override {
        Localisation::Load(engine::SystemLanguage::English);
        SplitWordFixture::TearDown();
    }
    // The split-word map on screen.
    void BuildMixup(const std::string& progressJson) {
        Stored(Progress::GameSaveKey, progressJson);
        Stored(Settings::GameSaveKey, "{\"mapMode\":1}");
        Build(ChaptersMap({1, 2}));
        play->gameSaveData->showAddHintInfo = false;
        PastStartUp();
    }
    // Null when the number belongs to no chapter or its chapter is not in the list. Look() uses
    // the result directly, so it is meant for puzzles known to be on the map.
    UIMap2PuzzleButton* Button(int puzzle) const {
        auto chapter = Map2::GetChapterNumberForPuzzleNumber(puzzle);
        UIMap2Chapter* item = chapter ? map2->FindChapter(*chapter) : nullptr;
        return item ? item->FindButton(puzzle) : nullptr;
    }
    std::string Look(int puzzle) const { return Button(puzzle)->CurrentSprite().name; }
    void CheckList(bool english);
};

void UIMap2Test::CheckList(bool english) {
    // Loaded before the map is built, because the language decides which items the list gets.
    Localisation::Load(english ? engine::SystemLanguage::English : engine::SystemLanguage::German);
    BuildMixup("{\"currentChapter\":47,\"shardplay\":{\"open\":true,\"currentChapter\":1}}");
    UIMap2ScrollingList* list = map2->scrollingList.Get();
    // One leading item and 73 chapters make 74; the notice outside English makes 75. Chapters run
    // downwards from index 1, so chapter 73 is at 1 and, in English, chapter 1 is at 73.
    ASSERT_EQ(list->GetNumItems(), english ? 74 : 75);
    EXPECT_EQ(dynamic_cast<UIMap2Chapter*>(list->GetItem(1))->Chapter, 73);
    EXPECT_EQ(dynamic_cast<UIMap2Chapter*>(list->GetItem(list->GetNumItems() - 1))->Chapter, 1);
    EXPECT_FALSE(map2->FindChapter(73)->BarShown());
    EXPECT_EQ(map2->FindChapter(46)->BarShown(), english);
    EXPECT_TRUE(map2->FindChapter(45)->BarShown());
    if (!english) {
        // Chapter 47 is at 1 + 73 - 47 = 27, so the notice is at 28 and chapter 46 moves to 29.
        auto* note = dynamic_cast<UIMapNotEnglish*>(list->GetItem(1 + 73 - 47 + 1));
        ASSERT_NE(note, nullptr) << "the notice sits between chapters 47 and 46";
        // With the notice in the list, scrolling to chapter 47 goes to the notice's position.
        EXPECT_EQ(map2->GetNormalizedPositionForChapter(47), list->GetNormalizedPositionForItem(note));
    }
    EXPECT_EQ(map2->FindChapter(12)->buttons.size(), 16u);
    EXPECT_EQ(Button(47)->Index, 1);
}

TEST_F(UIMap2Test, ListsTheChaptersTopDownInEnglish) {
    CheckList(true);
}

TEST_F(UIMap2Test, ListsTheNoticeBetweenChapters47And46OutsideEnglish) {
    CheckList(false);
}

// The whole map's progress bar is built on the map with its parts, and every refresh hides it again.
TEST_F(UIMap2Test, TheOverallProgressBarIsOnTheMapAndEachRefreshHidesIt) {
    BuildMixup("{\"currentChapter\":2,\"shardplay\":{\"open\":true,\"currentChapter\":1}}");
    UIMap2OverallProgressIndicator* indicator = map2->progressIndicator.Get();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->gameObject()->Parent(), map2->gameObject());
    EXPECT_TRUE(indicator->canvasGroup && indicator->bar && indicator->flag && indicator->text);
    EXPECT_FALSE(indicator->gameObject()->ActiveSelf()) << "hidden by the home screen's refresh";
    // Shown by hand first, so that the last check proves this refresh hides it and does not just
    // find it hidden from before.
    indicator->gameObject()->SetActive(true);
    map2->Refresh(false);
    EXPECT_FALSE(indicator->gameObject()->ActiveSelf());
}

TEST_F(UIMap2Test, EachButtonTakesItsLookFromProgressAndTheCatalogue) {
    // Chapter 1: 1 completed, 47 started, 139 opened, 185 priced, 93 broken and 231 missing.
    BuildMixup("{\"currentChapter\":47,\"shardplay\":{\"open\":true,\"currentChapter\":1,"
               "\"completedPuzzles\":[1],\"unlockedPuzzles\":[47,139],\"puzzles\":{\"47\":{"
               "\"completedWords\":[0]}}}}");
    struct Case {
        int puzzle;
        std::string sprite;
        bool interactable;
        bool price;
    };
    const std::vector<Case> current = {
        {1, "map_completed", true, false}, {47, "map_partial", true, false},
        {139, "map_open", true, false},    {185, "map_locked", true, true},
        {93, "map_locked2", false, false}, {231, "map_locked2", false, false},
        {2, "map_locked2", false, false}, // chapter 2, later
    };
    for (const Case& c : current) {
        SCOPED_TRACE(c.puzzle);
        EXPECT_EQ(Look(c.puzzle), c.sprite);
        EXPECT_EQ(Button(c.puzzle)->Interactable(), c.interactable);
        EXPECT_EQ(Button(c.puzzle)->PriceShown(), c.price);
    }
    EXPECT_EQ(Button(185)->tokenText->text, std::to_string(Economy::GetPuzzleTokenCostSH(185).value()));
    EXPECT_EQ(map2->FindChapter(1)->number->look(), UIMapChapterNumber::Look::Current);
    EXPECT_EQ(map2->FindChapter(2)->number->look(), UIMapChapterNumber::Look::Locked);

    // Completing the chapter changes all its available puzzles at once: 185 goes from locked with
    // a price to the completed look without having been solved itself. The map shows this after
    // the refresh.
    progress->SetCompletedChapterSH(1);
    map2->Refresh(false);
    EXPECT_EQ(Look(185), "map_completed2");
    EXPECT_TRUE(Button(185)->Interactable());
    EXPECT_EQ(Look(231), "map_locked2") << "a missing number stays shut";
    EXPECT_EQ(map2->FindChapter(1)->number->look(), UIMapChapterNumber::Look::Completed);
    EXPECT_EQ(map2->FindChapter(1)->bar->Value(), 1.0f);
    EXPECT_EQ(map2->FindChapter(2)->bar->Value(), 0.0f);
}

TEST_F(UIMap2Test, WelcomesOnceAndNeverOverAnotherPopup) {
    // Another popup is up when the map first shows: the welcome waits for it.
    Stored(Progress::GameSaveKey, "{\"currentChapter\":47,\"shardplay\":{\"open\":true}}");
    Build(ChaptersMap({1, 2}));
    // Opened before the mode is switched, so the map comes up underneath a popup that is already
    // active.
    PopupAssistant::ShowNotEnoughCurrencyPopup(CurrencyType::Tokens, {});
    Step();
    settings->mapMode(Settings::MapMode::Mixup);
    PastStartUp();
    ASSERT_TRUE(home->visible());
    EXPECT_EQ(Active(), notEnoughPopup);
    EXPECT_FALSE(map2->hasShownInfoPopup);
    // Closing the other popup is enough: one step later the welcome appears without a further
    // refresh from the test.
    Answer(notEnoughPopup, 0);
    Step();
    ASSERT_EQ(Active(), basicPopup);
    EXPECT_EQ(basicPopup->message, StringTable::Get("sh_welcome").value());
    EXPECT_TRUE(map2->hasShownInfoPopup);
    Answer(basicPopup, UIBasicPopup::OK);
    home->RefreshMaps(false);
    StepSeconds(0.3);
    EXPECT_EQ(Active(), nullptr) << "once a run";
}

TEST_F(UIMap2Test, NoWelcomeOnceAPuzzleIsOpenOrInClassicMode) {
    // One unlocked puzzle is enough to drop the welcome. The flag stays false because it records a
    // showing, not a decision to skip it.
    BuildMixup("{\"currentChapter\":47,\"shardplay\":{\"open\":true,\"unlockedPuzzles\":[1]}}");
    StepSeconds(0.3);
    EXPECT_FALSE(map2->hasShownInfoPopup);
    EXPECT_EQ(Active(), nullptr);
}

TEST_F(UIMap2Test, TheSixteenthPuzzleTurnsItsChapterThenOpensTheNext) {
    BuildMixup("{\"currentChapter\":47,\"shardplay\":{\"open\":true,\"currentChapter\":2}}");
    // What AnimateProgress() works from is filled in by hand: the puzzle just solved, its chapter
    // and the chapter it unlocked. The stored progress already stands at chapter 2, yet the
    // animation has to begin with that chapter still locked.
    home->puzzleCompleted.puzzle = 691;
    home->puzzleCompleted.chapter = 1;
    home->puzzleCompleted.chapterUnlocked = 2;
    map2->AnimateProgress();
    UIMap2Chapter* one = map2->FindChapter(1);
    UIMap2Chapter* two = map2->FindChapter(2);
    UIMap2PuzzleButton* last = one->buttons[15].Get();
    struct Moment {
        double at;
        std::string lastButton; // chapter 1's last button
        UIMapChapterNumber::Look badge1, badge2;
        std::string secondChapterFirst;
    };
    using L = UIMapChapterNumber::Look;
    // The last button's turn begins at 2.5 + 15 x 0.125 = 4.375 seconds and takes a moment to
    // show, so the old sprite is expected at 4.5 and the new one at 4.7.
    const std::vector<Moment> moments = {
        {0.1, "map_completed", L::Current, L::Locked, "map_locked2"},
        {4.5, "map_completed", L::Current, L::Locked, "map_locked2"}, // before 2.5 + 15 x 0.125 + the turn
        {4.7, "map_completed2", L::Current, L::Locked, "map_locked2"},
        {5.8, "map_completed2", L::Completed, L::Locked, "map_locked2"},  // the badge at 5.5
        {8.3, "map_completed2", L::Completed, L::Current, "map_locked2"}, // the next badge at 8
        {9.3, "map_completed2", L::Completed, L::Current, "map_locked"},  // its first button at 9
    };
    double now = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // The table holds times since the start while StepSeconds() takes a duration, so each row
        // steps only the difference, such as 0.2 from 4.5 to 4.7.
        StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(last->CurrentSprite().name, m.lastButton);
        EXPECT_EQ(one->number->look(), m.badge1);
        EXPECT_EQ(two->number->look(), m.badge2);
        EXPECT_EQ(two->buttons[0]->CurrentSprite().name, m.secondChapterFirst);
    }
    // Now at 11.3 seconds: the opening that began with the second chapter's first button at 9 has
    // reached its sixteenth, which is locked but shows its price.
    StepSeconds(2);
    EXPECT_EQ(two->buttons[15]->CurrentSprite().name, "map_locked");
    EXPECT_TRUE(two->buttons[15]->PriceShown());
    EXPECT_FLOAT_EQ(one->bar->Value(), 1.0f);
}

TEST_F(UIMap2Test, PulsesTheCheapestAffordablePuzzleElseTheOpenOneAfterTwoSeconds) {
    // Chapter 1 with 139 open; 1, 47 and 185 priced, 93 and the rest not in the set.
    BuildMixup("{\"currentChapter\":47,\"shardplay\":{\"open\":true,\"unlockedPuzzles\":[139]}}");
    int cheapest = 0;
    // Worked out from the economy's prices instead of being fixed here. The strict comparison
    // keeps the earlier number when two prices are equal.
    for (int n : {1, 47, 185})
        if (!cheapest || Economy::GetPuzzleTokenCostSH(n) < Economy::GetPuzzleTokenCostSH(cheapest))
            cheapest = n;
    // Lets the pulse from the first showing finish, or the checks at 1.9 seconds would find it
    // still active.
    StepSeconds(2.5); // the pulse of the first showing
    for (bool affordable : {false, true}) {
        SCOPED_TRACE(affordable);
        // Exactly the price counts as affordable. With 0 tokens no priced puzzle can be bought,
        // and the open puzzle 139 pulses instead.
        currency->tokens(affordable ? Economy::GetPuzzleTokenCostSH(cheapest).value() : 0);
        map2->Refresh(false);
        // 1.9 and then 2.1 seconds after the refresh enclose the two-second delay. In the second
        // round the first check also needs the first round's pulse on 139 to be over.
        StepSeconds(1.9);
        EXPECT_FALSE(Button(139)->pulseTweener.IsActive());
        EXPECT_FALSE(Button(cheapest)->pulseTweener.IsActive());
        StepSeconds(0.2);
        EXPECT_EQ(Button(cheapest)->pulseTweener.IsActive(), affordable);
        EXPECT_EQ(Button(139)->pulseTweener.IsActive(), !affordable);
    }
}

// On a tall screen the home screen makes room: the split-word map's scroll view grows to 1750 like the
// classic map's.
TEST_F(UIMap2Test, OnATallScreenTheScrollViewIs1750High) {
    engine::Display::Size({1080, 2400});
    BuildMixup("{\"currentChapter\":47,\"shardplay\":{\"open\":true,\"currentChapter\":1}}");
    // The display size is global, so it is reset as soon as the map is built and before an
    // assertion can end the test. The scroll view keeps the height it was given during the build.
    engine::Display::Reset();
    engine::RectTransform* view = map2->ScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->GetRect().height, UIHomeScreen::TallMapHeight);
}

} // namespace
