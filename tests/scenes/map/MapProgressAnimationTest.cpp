#include "MapFixture.h"

#include "puzzle/UIMapBossGlow.h"
#include "puzzle/UIMapChapterNumber.h"
#include "puzzle/UIMapProgressBar.h"
#include "puzzle/UIMapPuzzleButton.h"

#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

// Chapter 2, the first map word (17..21) all but 21 solved; 21 has just been solved.
void WordAlmostDone(Progress& progress) {
    progress.DebugJumpToChapter(2, false);
    for (int p = 17; p <= 21; ++p) {
        progress.SetUnlockedPuzzle(p);
        progress.SetCompletedPuzzle(p);
    }
}

int Pending(const Currency& currency) {
    auto it = currency.gameSaveData->pendingCoins.find(Currency::PendingId::MapWord);
    return it == currency.gameSaveData->pendingCoins.end() ? 0 : it->second;
}

// What the completion holds for the words the animation is about to pay.
void HoldWords(MapWorld& w, int words) {
    w.currency->AddPending(Currency::PendingId::MapWord, CurrencyType::Coins,
                           words * w.economy->GetMapWordReward());
}

UIMap::PuzzleCompleted TwentyOneFinishingWordZero() {
    UIMap::PuzzleCompleted completed;
    completed.puzzle = 21;
    completed.chapter = 2;
    completed.word1 = 0;
    return completed;
}

} // namespace

TEST(UIMapProgress, AFinishedMapWordPaysItsCoinsOnceWhenItsButtonsHaveLitUp) {
    MapWorld w;
    w.BuildMap(WordAlmostDone);
    int reward = w.economy->GetMapWordReward();
    ASSERT_GT(reward, 0);
    int coins = w.currency->coins();
    HoldWords(w, 1);
    w.uiMap->AnimateProgress(TwentyOneFinishingWordZero());
    // still held as pending, once: the animation adds nothing to it
    EXPECT_EQ(Pending(*w.currency), reward);
    EXPECT_EQ(w.Chapter(2)->Find(21)->CurrentSprite().name, "map_completed");
    // the word's five buttons light at 2.5, 2.55, 2.65, 2.8, 3.0 s; the coins come with the last
    w.world->Frames(2 * 60 + 50);
    EXPECT_EQ(w.currency->coins(), coins);
    w.world->Frames(40);
    EXPECT_EQ(w.currency->coins(), coins + reward);
    EXPECT_EQ(Pending(*w.currency), 0);
    w.world->Frames(10 * 60);
    EXPECT_EQ(w.currency->coins(), coins + reward);
}

TEST(UIMapProgress, HidingTheMapBeforeThePaymentDoesNotLoseTheCoins) {
    MapWorld w;
    w.BuildMap(WordAlmostDone);
    int reward = w.economy->GetMapWordReward();
    int coins = w.currency->coins();
    HoldWords(w, 1);
    w.uiMap->AnimateProgress(TwentyOneFinishingWordZero());
    w.world->Frames(30);
    w.uiMap->gameObject()->SetActive(false); // the player leaves the home screen at once
    w.world->Frames(4 * 60);
    EXPECT_EQ(w.currency->coins(), coins + reward);
    EXPECT_EQ(Pending(*w.currency), 0);
}

TEST(UIMapProgress, TwoWordsPayTwiceHalfASecondApart) {
    MapWorld w;
    w.BuildMap([](Progress& progress) {
        progress.DebugJumpToChapter(2, false);
        for (int p : {17, 18, 19, 20, 21, 22, 23, 24, 25, 26}) {
            progress.SetUnlockedPuzzle(p);
            progress.SetCompletedPuzzle(p);
        }
    });
    int reward = w.economy->GetMapWordReward();
    int coins = w.currency->coins();
    UIMap::PuzzleCompleted completed;
    completed.puzzle = 21;
    completed.chapter = 2;
    completed.word1 = 0;
    completed.word2 = 1;
    HoldWords(w, 2);
    w.uiMap->AnimateProgress(completed);
    EXPECT_EQ(Pending(*w.currency), 2 * reward);
    w.world->Frames(3 * 60 + 6); // first word paid at 3.0 s
    EXPECT_EQ(w.currency->coins(), coins + reward);
    w.world->Frames(30); // the second word's steps start at 3.5 s and end at 4.0 s
    EXPECT_EQ(w.currency->coins(), coins + reward);
    w.world->Frames(36);
    EXPECT_EQ(w.currency->coins(), coins + 2 * reward);
    EXPECT_EQ(Pending(*w.currency), 0);
}

TEST(UIMapProgress, TheLastStandardPuzzleTurnsTheChapterAndOpensTheBoss) {
    MapWorld w;
    w.BuildMap([](Progress& progress) {
        for (int p = 1; p <= 15; ++p) {
            progress.SetUnlockedPuzzle(p);
            progress.SetCompletedPuzzle(p);
        }
    });
    UIMapChapter* one = w.Chapter(1);
    UIMap::PuzzleCompleted completed;
    completed.puzzle = 15;
    completed.chapter = 1;
    completed.bossUnlocked = 16;
    w.uiMap->AnimateProgress(completed);
    EXPECT_EQ(one->Find(16)->CurrentSprite().name, "map_boss3");
    EXPECT_FALSE(one->Find(16)->mapBossGlow->Shown());
    // buttons turn from 2.5 s (scrambled up to 1.875 s later), the bar fills from 6.5 s, the boss at 8 s
    w.world->Frames(6 * 60 + 30);
    EXPECT_EQ(one->Find(1)->CurrentSprite().name, "map_completed2");
    EXPECT_EQ(one->mapChapterNumber->look(), UIMapChapterNumber::Look::Completed);
    EXPECT_LT(one->barUpper->Value(), 0.1f);
    w.world->Frames(62);
    EXPECT_FLOAT_EQ(one->barUpper->Value(), 1.0f);
    w.world->Frames(58);
    EXPECT_EQ(one->Find(16)->CurrentSprite().name, "map_boss");
    EXPECT_TRUE(one->Find(16)->mapBossGlow->Shown());
}
