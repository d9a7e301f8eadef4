/*
 * Builds the puzzle map inside a simulated world and checks what a player would see and be able to
 * tap, from the whole list down to a single button's sprite. Each test makes its own MapWorld,
 * puts the progress into a known state before or after the map is built, then moves things on with
 * frames, a refresh, a scroll position, a click or a raised event. The chapters and buttons are
 * then read back through the list. Language and network reachability are held outside the world,
 * so the tests that change them also set them back.
 */
#include "MapFixture.h"

#include "ads/AdWrapper.h"
#include "ads/VideoAdsThrottle.h"
#include "economy/ChapterRewards.h"
#include "economy/DailyReward.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "game/support/TestAdverts.h"
#include "puzzle/UIMapBossGlow.h"
#include "puzzle/UIMapButtonHighlight.h"
#include "puzzle/UIMapChapterNumber.h"
#include "puzzle/UIMapMore.h"
#include "puzzle/UIMapNotEnglish.h"
#include "puzzle/UIMapProgressBar.h"
#include "puzzle/UIMapPuzzleButton.h"
#include "ui/PopupAssistant.h"

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Chapter 2 is current: 17 solved, 18 half done, 19 opened; 21 is offered for a video.
void MidChapterTwo(Progress& progress) {
    // The jump comes first and leaves chapter 1 solved, which later checks rely on: puzzle 3 shows
    // map_completed2 and the bar of chapter 1 stands at 1.
    progress.DebugJumpToChapter(2, false);
    progress.SetUnlockedPuzzle(17);
    progress.SetCompletedPuzzle(17);
    progress.SetUnlockedPuzzle(18);
    // One correct word without completing the puzzle is what makes 18 count as half done and show
    // map_partial.
    progress.SetCorrectWord(18, 0);
    progress.SetUnlockedPuzzle(19);
}

// A missing text counts as not shown, so callers need not know whether a button has hidden its
// label or has none.
bool Shown(const engine::Ref<engine::Text>& text) {
    return text && text->gameObject()->ActiveSelf();
}

} // namespace

TEST(UIMap, BuildsEveryChapterFromTheAssetWithItsButtonsBossAndBadge) {
    MapWorld w;
    w.BuildMap(MidChapterTwo);
    UIMapScrollingList* list = w.uiMap->mapScrollingList.Get();
    ASSERT_EQ(list->GetNumItems(), 3);
    EXPECT_NE(dynamic_cast<UIMapMore*>(list->GetItem(0)), nullptr);
    // asset order from the top: the newest chapter first
    EXPECT_EQ(dynamic_cast<UIMapChapter*>(list->GetItem(1))->chapterNumber(), 2);
    EXPECT_EQ(dynamic_cast<UIMapChapter*>(list->GetItem(2))->chapterNumber(), 1);

    for (int number : {1, 2}) {
        UIMapChapter* chapter = w.Chapter(number);
        ASSERT_NE(chapter, nullptr);
        EXPECT_FLOAT_EQ(chapter->GetSize(), 4 * 132.0f);
        ASSERT_EQ(chapter->mapPuzzleButtons.size(), 16u);
        // grid order, the boss last, and the letters of the chapter's words on the first fifteen
        EXPECT_EQ(chapter->mapPuzzleButtons[0]->puzzleNumber, 16 * (number - 1) + 1);
        EXPECT_EQ(chapter->mapPuzzleButtons[0]->letterText->text, "H");
        // Sixteen puzzles make a chapter, so index 15 holds puzzle 16 * number: 16 in chapter 1,
        // 32 in chapter 2. Find has to return this very button, and null for a number that belongs
        // to another chapter or to none.
        UIMapPuzzleButton* boss = chapter->mapPuzzleButtons[15].Get();
        EXPECT_TRUE(boss->boss);
        EXPECT_TRUE(boss->mapBossGlow);
        EXPECT_FALSE(chapter->mapPuzzleButtons[0]->mapBossGlow);
        EXPECT_EQ(chapter->Find(16 * number), boss);
        EXPECT_EQ(chapter->Find(99), nullptr);
        ASSERT_TRUE(chapter->mapChapterNumber);
        EXPECT_EQ(chapter->mapChapterNumber->numberText->text, number == 1 ? "01" : "02");
        EXPECT_TRUE(chapter->barUpper);
        EXPECT_EQ(static_cast<bool>(chapter->barLower), number > 1); // nothing below chapter 1
        // one frame on: the grid has let go, the empty cell is gone, the badge draws beneath the buttons
        EXPECT_FALSE(chapter->gridLayoutGroup->Enabled());
        engine::GameObject* grid = chapter->gridLayoutGroup->gameObject();
        EXPECT_EQ(grid->Children().front(), chapter->mapChapterNumber->gameObject());
        for (engine::GameObject* child : grid->Children())
            EXPECT_NE(child->Name(), "Empty");
    }
}

TEST(UIMap, ButtonsShowTheirPuzzlesStateAndPrice) {
    MapWorld w;
    w.BuildMap(MidChapterTwo);
    // The throttle joins after the map is built and gets a frame of its own before any button asks
    // about video offers.
    auto* videos = w.world->Add<VideoAdsThrottle>("VideoAdsThrottle");
    w.world->Frames(1);
    UIMapChapter* two = w.Chapter(2);
    UIMapChapter* one = w.Chapter(1);
    two->Find(21)->Refresh(); // before the offer
    EXPECT_EQ(two->Find(21)->CurrentSprite().name, "map_locked");
    // The offer is written straight into the throttle's field, so the buttons are refreshed by
    // hand to pick it up.
    videos->watchVideoToPlay = 21;
    for (const auto& b : two->mapPuzzleButtons)
        b->Refresh();

    // What a button should look like: whether the token text and the letter are visible, and
    // whether it holds a highlight ring.
    struct Case {
        int puzzle;
        const char* sprite;
        bool price;
        bool letter;
        bool highlight;
    };
    // Each row is a different state. The ring marks the two puzzles that can be played on, 18 and
    // 19. Puzzle 20 alone shows a price, since the video offer on 21 takes the price's place and
    // the boss, 32, shows neither price nor letter.
    for (const Case& c :
         {Case{17, "map_completed", false, true, false}, Case{18, "map_partial", false, false, true},
          Case{19, "map_open", false, false, true}, Case{20, "map_locked", true, false, false},
          Case{21, "map_video", false, false, false}, Case{32, "map_boss3", false, false, false}}) {
        SCOPED_TRACE(c.puzzle);
        UIMapPuzzleButton* b = two->Find(c.puzzle);
        EXPECT_EQ(b->CurrentSprite().name, c.sprite);
        EXPECT_EQ(Shown(b->tokenText), c.price);
        EXPECT_EQ(Shown(b->letterText), c.letter);
        EXPECT_EQ(static_cast<bool>(b->highlight), c.highlight);
        // Even the locked puzzles of the current chapter take taps, unlike those of a later
        // chapter.
        EXPECT_TRUE(b->button->Interactable());
    }
    EXPECT_EQ(two->Find(20)->tokenText->text, std::to_string(w.economy->GetPuzzleTokenCost(20)));
    // The boss has its glow object from the start, but it stays dark here because just one of the
    // fifteen standard puzzles is solved.
    EXPECT_FALSE(two->Find(32)->mapBossGlow->Shown());
    // an earlier chapter: done and open to replay, letters white; the map's badge looks follow
    UIMapPuzzleButton* earlier = one->Find(3);
    EXPECT_EQ(earlier->CurrentSprite().name, "map_completed2");
    EXPECT_TRUE(earlier->button->Interactable());
    EXPECT_TRUE(Shown(earlier->letterText));
    EXPECT_EQ(earlier->letterText->color, earlier->letterColour2);
    EXPECT_EQ(one->Find(16)->CurrentSprite().name, "map_boss2");
    EXPECT_EQ(one->mapChapterNumber->look(), UIMapChapterNumber::Look::Completed);
    EXPECT_EQ(two->mapChapterNumber->look(), UIMapChapterNumber::Look::Current);
    // The bars on both sides of the join between the chapters are full because chapter 1 is done.
    // The upper bar of chapter 2 stays at exactly 0 although 17 is solved, so it does not grow
    // puzzle by puzzle.
    EXPECT_FLOAT_EQ(one->barUpper->Value(), 1.0f);
    EXPECT_FLOAT_EQ(two->barLower->Value(), 1.0f);
    EXPECT_FLOAT_EQ(two->barUpper->Value(), 0.0f);
}

// All eight chapters are in the list from the start, but their buttons exist only while IsBuilt is
// true. The test scrolls through the list and checks that what is on the screen is built, and that
// a chapter left far behind gives its buttons up.
TEST(UIMap, ScrollingBuildsTheChaptersComingIntoViewAndLetsGoOfThoseFarBehind) {
    MapWorld w;
    auto asset = std::make_shared<MapAsset>();
    for (int number = 8; number >= 1; --number)
        asset->chapters.push_back(SmallChapter(number));
    w.BuildMap(asset, [](Progress&) {}); // a new player: chapter 1, at the bottom
    UIMapScrollingList* list = w.uiMap->mapScrollingList.Get();
    engine::RectTransform* view = list->ScrollViewRect();
    auto rectOf = [](engine::GameObject* o) { return engine::RectTransform::Of(o)->WorldRect(); };
    // The comparisons are strict, so rectangles that merely touch do not overlap. A chapter ending
    // at 528 is not on a screen that begins at 528, and is not required to be built.
    auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    };
    // Every chapter on the screen shows its own puzzles, placed inside it.
    auto expectViewBuilt = [&] {
        for (int number = 1; number <= 8; ++number) {
            SCOPED_TRACE(number);
            UIMapChapter* chapter = w.Chapter(number);
            engine::Rect area = rectOf(chapter->gameObject());
            if (!overlaps(area, rectOf(view->gameObject()))) continue;
            // A failed ASSERT returns from this lambda and not from the test, so it skips the
            // remaining chapters at this position while the scrolling goes on.
            ASSERT_TRUE(chapter->IsBuilt());
            ASSERT_EQ(chapter->mapPuzzleButtons.size(), 16u);
            for (std::size_t i = 0; i < 16; ++i) {
                UIMapPuzzleButton* button = chapter->mapPuzzleButtons[i].Get();
                EXPECT_EQ(button->chapterNumber, number);
                // Chapter 3, for example, runs from 16 * 2 + 1 + 0 = 33 to 33 + 15 = 48. Together
                // with the position check below, this catches buttons that carry another chapter's
                // numbers or sit in its area.
                EXPECT_EQ(button->puzzleNumber, 16 * (number - 1) + 1 + static_cast<int>(i));
                EXPECT_TRUE(area.Contains(rectOf(button->gameObject()).Center()));
            }
            ASSERT_TRUE(chapter->mapChapterNumber);
            EXPECT_EQ(chapter->mapChapterNumber->numberText->text, "0" + std::to_string(number));
        }
    };
    expectViewBuilt();
    EXPECT_TRUE(w.Chapter(2)->IsBuilt());
    EXPECT_FALSE(w.Chapter(8)->IsBuilt()) << "the top of the list is far out of sight";
    EXPECT_FALSE(w.Chapter(5)->IsBuilt());

    // Up to the top a step at a time, and back down.
    for (float position : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.5f}) {
        SCOPED_TRACE(position);
        // Position 0 is the bottom of the list and 1 the top. The chapters get two frames to catch
        // up with each move.
        list->normalizedPosition(position);
        w.world->Frames(2);
        expectViewBuilt();
        if (position == 1.0f) {
            EXPECT_FALSE(w.Chapter(4)->IsBuilt()) << "let go of, far below the screen";
            // 49 is the first puzzle of chapter 4 (16 * 3 + 1). Find gives null for a chapter that
            // is not built, so a caller must be ready for that even when the number is right.
            EXPECT_EQ(w.Chapter(4)->Find(49), nullptr);
            EXPECT_TRUE(w.Chapter(1)->IsBuilt()) << "the current chapter stays";
        }
    }
    // Built again, a later chapter is greyed out as before.
    ASSERT_TRUE(w.Chapter(4)->IsBuilt());
    // No refresh is called here: a chapter that is built again has to take its state from the
    // progress by itself.
    EXPECT_EQ(w.Chapter(4)->Find(49)->CurrentSprite().name, "map_locked2");
    EXPECT_EQ(w.Chapter(4)->mapChapterNumber->look(), UIMapChapterNumber::Look::Locked);
}

TEST(UIMap, LaterChaptersAreGreyedOutAndTheCurrentOneIsInView) {
    MapWorld w;
    w.BuildMap([](Progress&) {}); // a new player: chapter 1
    UIMapChapter* two = w.Chapter(2);
    UIMapPuzzleButton* later = two->Find(17);
    EXPECT_EQ(later->CurrentSprite().name, "map_locked2");
    // In a later chapter a locked button is dead to taps and hides its price, whereas in the
    // current one it does neither. The boss looks the same in both, map_boss3.
    EXPECT_FALSE(later->button->Interactable());
    EXPECT_FALSE(Shown(later->tokenText));
    EXPECT_EQ(two->Find(32)->CurrentSprite().name, "map_boss3");
    EXPECT_EQ(two->mapChapterNumber->look(), UIMapChapterNumber::Look::Locked);

    // the first chapter's free puzzles say so, in white on the open tile; a priced one shows its price
    UIMapChapter* one = w.Chapter(1);
    for (int puzzle = 1; puzzle <= 5; ++puzzle) {
        SCOPED_TRACE(puzzle);
        UIMapPuzzleButton* b = one->Find(puzzle);
        // The expected sprite, text and colour all follow from the economy's answer, so the loop
        // holds for whichever puzzles are free.
        bool free = w.economy->IsFreePuzzle(puzzle);
        EXPECT_EQ(b->CurrentSprite().name, free ? "map_open" : "map_locked");
        EXPECT_TRUE(Shown(b->tokenText));
        EXPECT_EQ(b->tokenText->text, free ? StringTable::Get("free").value_or("")
                                           : std::to_string(w.economy->GetPuzzleTokenCost(puzzle)));
        EXPECT_EQ(b->tokenText->color, free ? b->letterColour2 : b->letterColour1);
    }
    // Makes sure that the loop above met both a free puzzle and a priced one; otherwise one of its
    // branches could go untested.
    EXPECT_TRUE(w.economy->IsFreePuzzle(1) && !w.economy->IsFreePuzzle(5)) << "the shipped prices";

    // chapter 1 sits at the bottom: the list starts scrolled down to it
    float position = w.uiMap->mapScrollingList->normalizedPosition();
    EXPECT_FLOAT_EQ(position, w.uiMap->GetNormalizedPositionForChapter(1));
    EXPECT_LT(position, 0.01f);
    EXPECT_GT(w.uiMap->GetNormalizedPositionForChapter(2), position);
    EXPECT_FLOAT_EQ(w.uiMap->GetNormalizedPositionForChapter(9), 1.0f); // no such chapter: the top
}

// Fifteen solved puzzles are enough to complete the chapter, with the boss, 16, still open. The
// solved buttons then change from map_completed, as 17 has in an unfinished chapter, to
// map_completed2.
TEST(UIMap, AllStandardPuzzlesDoneTurnsTheChapterAndLightsTheBoss) {
    MapWorld w;
    w.BuildMap([](Progress& progress) {
        for (int p = 1; p <= 15; ++p) {
            progress.SetUnlockedPuzzle(p);
            progress.SetCompletedPuzzle(p);
        }
    });
    w.uiMap->Refresh(false);
    UIMapChapter* one = w.Chapter(1);
    EXPECT_EQ(one->Find(1)->CurrentSprite().name, "map_completed2");
    EXPECT_TRUE(one->Find(16)->mapBossGlow->Shown());
    EXPECT_FLOAT_EQ(one->barUpper->Value(), 1.0f);
    EXPECT_EQ(one->mapChapterNumber->look(), UIMapChapterNumber::Look::Completed);
}

TEST(UIMap, APlayableButtonsRingFlashesEveryFiveSecondsFromTenSeconds) {
    MapWorld w;
    w.BuildMap(MidChapterTwo);
    // The plain pointer is kept because the button's own reference is empty once the ring goes
    // back to the pool. The ring is switched off and not destroyed, so it can still be read at the
    // end.
    UIMapButtonHighlight* ring = w.Chapter(2)->Find(19)->highlight.Get();
    ASSERT_NE(ring, nullptr);
    // At 60 frames a second this is 540 frames, short of the first flash at 600. The next 62 reach
    // 602, two frames past it, and 300 more reach 902, just past the second at 900.
    w.world->Frames(9 * 60);
    EXPECT_EQ(ring->flashes, 0);
    w.world->Frames(62);
    EXPECT_EQ(ring->flashes, 1);
    w.world->Frames(5 * 60);
    EXPECT_EQ(ring->flashes, 2);
    // once solved, the ring goes back to the pool
    w.progress->SetCompletedPuzzle(19);
    w.uiMap->Refresh(false);
    EXPECT_FALSE(w.Chapter(2)->Find(19)->highlight);
    EXPECT_FALSE(ring->gameObject()->ActiveSelf());
}

TEST(UIMap, TapsOnButtonsReachTheMapsEvent) {
    MapWorld w;
    w.BuildMap(MidChapterTwo);
    std::vector<std::pair<int, int>> taps;
    // The event carries the chapter first and then the puzzle. A solved puzzle of an earlier
    // chapter, 4, reports its tap just as an open one does.
    w.uiMap->onPuzzleButtonClick.Subscribe([&](int c, int p) { taps.emplace_back(c, p); });
    w.Chapter(2)->Find(19)->button->Click();
    w.Chapter(1)->Find(4)->button->Click();
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{2, 19}, {1, 4}}));
}

TEST(UIMap, AnAffordableLockedPuzzlePulsesOnceTheHomeScreenLetsIt) {
    MapWorld w;
    w.BuildMap([](Progress&) {}); // chapter 1, nothing opened yet
    bool held = true;
    // The hold is a function and not a flag, and it is asked again as frames pass: changing held
    // below starts the pulse without another refresh.
    w.uiMap->pulseHeld = [&held] { return held; };
    int cheapest = w.map->GetCheapestTokenLockedPuzzleInCurrentChapter();
    ASSERT_GT(cheapest, 0);
    // Exactly the price, the smallest amount that should count as affordable.
    w.currency->tokens(w.economy->GetPuzzleTokenCost(cheapest));
    w.uiMap->Refresh(false);
    UIMapPuzzleButton* button = w.Chapter(1)->Find(cheapest);
    w.world->Frames(3 * 60);
    EXPECT_FALSE(button->pulseTweener.IsActive()) << "held back while the map animates";
    held = false;
    w.world->Frames(2);
    EXPECT_TRUE(button->pulseTweener.IsActive());
    // The pulse must be gone as soon as the refresh returns, so no frame is run before the check.
    w.uiMap->Refresh(false); // a refresh shows the plain look again
    EXPECT_FALSE(button->pulseTweener.IsActive());
}

TEST(UIMap, APuzzleOneTokenShortPulsesOnlyWhileAVideoCouldTopUpTheTokens) {
    engine::Application::InternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Each round gets a new world, so nothing from the round without videos reaches the one with
    // them.
    for (bool videoReady : {false, true}) {
        MapWorld w;
        w.BuildMap([](Progress&) {});
        // Real videos, or a facade with no ad client behind it.
        std::unique_ptr<TestAdverts> adverts;
        // The adverts are declared after the world and so are destroyed before it, while the world
        // whose player they were given still exists.
        if (videoReady)
            adverts = std::make_unique<TestAdverts>(w.world->player);
        else
            w.world->Add<AdWrapper>("AdWrapper");
        auto* throttle = w.world->Add<VideoAdsThrottle>("VideoAdsThrottle");
        w.world->Frames(1);
        if (adverts) {
            ASSERT_TRUE(adverts->RunUntilReady([&] { w.world->Frames(1); }));
        }
        w.uiMap->pulseHeld = [] { return false; };
        int cheapest = w.map->GetCheapestTokenLockedPuzzleInCurrentChapter();
        ASSERT_GT(cheapest, 0);
        // These two conditions make the rounds differ in one thing alone. The puzzle itself is not
        // on offer for a video, so a pulse cannot come from that, and the popup is possible just
        // when the videos are ready.
        ASSERT_FALSE(throttle->CanWatchVideoToPlayPuzzle(cheapest));
        ASSERT_EQ(PopupAssistant::CanShowWatchVideoToPlayPopup(), videoReady);
        // One token below the price: a puzzle costing 10 would find 9 tokens.
        w.currency->tokens(w.economy->GetPuzzleTokenCost(cheapest) - 1);
        w.uiMap->Refresh(false);
        w.world->Frames(3 * 60);
        EXPECT_EQ(w.Chapter(1)->Find(cheapest)->pulseTweener.IsActive(), videoReady)
            << "video " << videoReady;
    }
    engine::Application::InternetReachability(std::nullopt);
}

TEST(UIMap, OtherLanguagesGetTheEnglishOnlyNoteAndPlainMarks) {
    Localisation::Load(engine::SystemLanguage::German);
    MapWorld w;
    auto asset = std::make_shared<MapAsset>();
    asset->chapters = {SmallChapter(47), SmallChapter(4), SmallChapter(3), SmallChapter(2), SmallChapter(1)};
    // Chapter 3 has German letters and words of its own.
    MapAsset::Chapter::Localisation german = asset->chapters[2].localisations[0];
    // This is a copy of the chapter's first localisation, so apart from the key it differs in one
    // letter and one word. It is changed before being added, since the list takes a copy of its
    // own.
    german.key = "german";
    german.chars[0] = u'Ä';
    german.words[0].letters = "ÄRGER";
    asset->chapters[2].localisations.push_back(german);
    w.Build(asset);
    w.Start();
    // The map is put together by hand here so that chapter 47 is already current when the layout
    // is built.
    w.progress->DebugJumpToChapter(47, false);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* home = engine::GameObject::Create("Home", canvas);
    home->AddComponent<engine::RectTransform>()->SizeDelta({1080, 600});
    w.uiMap = scenes::MapLayout::Build(home);
    w.world->Frames(2);
    EXPECT_EQ(w.map->GetWord(3, 0)->letters, "ÄRGER");
    // Chapter 2 has no German entry, so its words fall back to the first localisation, while its
    // buttons show a plain mark in place of the English letters.
    EXPECT_EQ(w.map->GetWord(2, 0)->letters, "HAPPY");
    UIMapScrollingList* list = w.uiMap->mapScrollingList.Get();
    // chapters 3 and 2 get their buttons as the list scrolls down to them
    list->normalizedPosition(w.uiMap->GetNormalizedPositionForChapter(3));
    w.world->Frames(1);
    EXPECT_EQ(w.Chapter(2)->Find(17)->letterText->text, "/"); // the chapter has English letters only
    EXPECT_EQ(w.Chapter(3)->Find(33)->letterText->text, "Ä");
    // Undoes the scrolling above, because the position is compared with that of the note further
    // down.
    w.uiMap->GoToCurrentChapter();
    Localisation::Load(engine::SystemLanguage::English);

    // Five chapters, the item at the top and the note make seven. Chapter 47 is at index 1, which
    // puts the note at 2.
    ASSERT_EQ(list->GetNumItems(), 7);
    UIMapScrollingListItem* note = list->GetItem(2); // between chapters 47 and 4
    EXPECT_NE(dynamic_cast<UIMapNotEnglish*>(note), nullptr);
    // chapter 47 scrolls to the note and shows no lower bar
    EXPECT_FLOAT_EQ(list->normalizedPosition(), list->GetNormalizedPositionForItem(note));
    EXPECT_FALSE(w.Chapter(47)->barLower->gameObject()->ActiveSelf());
}

namespace {

TEST(UIMap, AFixedPricePerkChargesAndShowsThePriceOfPuzzlesWhoseRowIsFree) {
    MapWorld w;
    ChapterRewards* rewards = nullptr;
    w.BuildMap([&](Progress&) { rewards = w.world->Add<ChapterRewards>("ChapterRewards"); });
    w.world->Frames(1);
    UIMapPuzzleButton* free = w.Chapter(1)->Find(1); // the table prices it at 0
    free->Refresh();
    EXPECT_EQ(free->CurrentSprite().name, "map_open");
    EXPECT_TRUE(Shown(free->tokenText)) << "a free puzzle says so where a price would be";
    // Rules out that the text already reads 10, which would let the last check pass without the
    // perk.
    EXPECT_NE(free->tokenText->text, "10");
    // The three fields work together: the kind of reward, the price it fixes, in context, and the
    // chapter it applies to. With 10 in chapter 1, puzzle 1 goes from open and free to locked at a
    // price of 10.
    rewards->gameSaveData->rewardType = ChapterRewards::RewardType::PuzzleCost;
    rewards->gameSaveData->context = 10;
    rewards->gameSaveData->chapter = 1;
    free->Refresh();
    EXPECT_EQ(free->CurrentSprite().name, "map_locked");
    EXPECT_TRUE(Shown(free->tokenText));
    EXPECT_EQ(free->tokenText->text, "10");
}

TEST(UIMap, TheCurrentChapterShowsAPuzzleTheDailyRewardOpened) {
    MapWorld w;
    w.BuildMap(MidChapterTwo);
    UIMapPuzzleButton* locked = w.Chapter(2)->Find(20);
    ASSERT_EQ(locked->CurrentSprite().name, "map_locked");
    w.progress->SetUnlockedPuzzle(20);
    // Raising the event has to repaint the button at once: the test neither refreshes the map nor
    // runs a frame after the unlock.
    DailyReward::onPuzzleOpened.Raise();
    EXPECT_EQ(locked->CurrentSprite().name, "map_open");
}

} // namespace
