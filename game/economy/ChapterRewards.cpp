/*
 * Looks up the reward of a new chapter, keeps it as the single saved reward and answers what it
 * currently grants. ActivateReward moves the old reward into the previous fields, stores the new
 * one with its counters cleared, and hands out one-off gifts at once or as pending currency. Perks
 * hand out nothing there: other code asks the queries, which compare the saved chapter with the
 * player's current one. Events from the puzzle screen, the popups and the ad layer then update the
 * used hints, the popup count and the video prize in the same saved record.
 */
#include "economy/ChapterRewards.h"

#include "ads/AdWrapper.h"
#include "economy/Currency.h"
#include "economy/UIChapterRewardsPopup.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "foundation/text/StringTable.h"
#include "online/FacebookConnect.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIScreens.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopup.h"
#include "ui/UIPopups.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace {

using Kind = ChapterRewards::RewardType;

// Without a home screen the answer is false, so the badge is not held back on that account.
bool SplitWordMapOnScreen() {
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    return home && home->IsSplitWordMapActive();
}

} // namespace

// ---- Table ----

ChapterRewards::ChapterRewards() : rewards(BuildTable()) {}

// The third value depends on the kind: an amount for tokens and coins, a number of puzzles for
// FreePuzzles, a price for PuzzleCost; the other kinds don't use it. Some chapters, such as 9 and
// 16, have no row, and GetReward reports None for them. Each chapter may appear once, because the
// lookup stops at the first match.
std::vector<ChapterRewards::Reward> ChapterRewards::BuildTable() {
    std::vector<Reward> table{
        {2, Kind::Tokens, 20},
        {3, Kind::Coins, 200},
        {4, Kind::DoublePuzzleRewards, 0},
        {5, Kind::FreeHintPerPuzzle, 0},
        {6, Kind::Tokens, 40},
        {7, Kind::VideoAdLuckyDip, 0},
        {8, Kind::FreePuzzles, 3},
        {10, Kind::DoubleBonusPuzzleRewards, 0},
        {11, Kind::PuzzleCost, 10},
        {12, Kind::FreeHintPerPuzzle, 0},
        {13, Kind::Tokens, 50},
        {14, Kind::VideoAdLuckyDip, 0},
        {15, Kind::Coins, 300},
        {17, Kind::FreePuzzles, 3},
        {18, Kind::FreeHintPerPuzzle, 0},
        {19, Kind::DoublePuzzleRewards, 0},
        {20, Kind::VideoAdLuckyDip, 0},
        {21, Kind::PuzzleCost, 15},
        {22, Kind::Tokens, 100},
        {23, Kind::DoubleBonusPuzzleRewards, 0},
        {24, Kind::Coins, 300},
        {25, Kind::VideoAdLuckyDip, 0},
        {27, Kind::FreePuzzles, 3},
        {28, Kind::PuzzleCost, 15},
        {29, Kind::DoublePuzzleRewards, 0},
        {30, Kind::FreeHintPerPuzzle, 0},
        {31, Kind::Tokens, 100},
        {33, Kind::PuzzleCost, 15},
        {34, Kind::FreePuzzles, 5},
        {35, Kind::Coins, 300},
        {36, Kind::VideoAdLuckyDip, 0},
        {37, Kind::DoubleBonusPuzzleRewards, 0},
        {38, Kind::FreeHintPerPuzzle, 0},
        {40, Kind::Tokens, 100},
        {41, Kind::DoublePuzzleRewards, 0},
        {42, Kind::FreePuzzles, 5},
        {43, Kind::PuzzleCost, 15},
        {44, Kind::VideoAdLuckyDip, 0},
        {45, Kind::FreeHintPerPuzzle, 0},
        {46, Kind::Tokens, 100},
        {47, Kind::DoublePuzzleRewards, 0},
        {49, Kind::FreePuzzles, 5},
        {50, Kind::Coins, 500},
        {51, Kind::Tokens, 100},
        {52, Kind::DoublePuzzleRewards, 0},
        {53, Kind::Tokens, 100},
        {54, Kind::FreePuzzles, 5},
        {55, Kind::Tokens, 100},
        {56, Kind::VideoAdLuckyDip, 0},
        {57, Kind::Tokens, 100},
        {58, Kind::FreePuzzles, 5},
        {59, Kind::Tokens, 125},
        {60, Kind::FreeHintPerPuzzle, 5}, // the perk doesn't read its context
    };
    for (int chapter = 61; chapter <= 74; ++chapter)
        table.push_back({chapter, Kind::Tokens, 100});
    return table;
}

// Both outputs are written even when no row is found, so callers may ignore the result and use
// kind and context directly, as ActivateReward does.
bool ChapterRewards::GetReward(int chapter, RewardType& kind, int& context) const {
    auto it = std::find_if(rewards.begin(), rewards.end(),
                           [chapter](const Reward& r) { return r.chapter == chapter; });
    kind = it == rewards.end() ? Kind::None : it->rewardType;
    context = it == rewards.end() ? 0 : it->context;
    return kind != Kind::None;
}

// ---- Lifecycle ----

void ChapterRewards::Start() {
    Singleton::Start();
    // Without a store, the default record made with the object stays in use, so the queries below
    // still have something to read.
    if (GameSave* store = GameSave::Find())
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, true);
    else
        engine::Debug::LogError("[ChapterRewards] No save store; the reward is kept for this run only");
    // Both hint kinds feed one handler and one list, so using either of them spends the puzzle's
    // free hint.
    UIPuzzle::onAddUsed.Subscribe(this, [this](bool replaying) { OnHintUsed(replaying); });
    UIPuzzle::onBinUsed.Subscribe(this, [this](bool replaying) { OnHintUsed(replaying); });
    UIPopup::onShow.Subscribe(this, [this](UIPopup* popup) { OnPopupShown(popup); });
    AdWrapper::OnDidShowRewardedVideoEvent.Subscribe(this, [this](bool) { OnDidShowRewardedVideo(); });
}

void ChapterRewards::OnDestroy() {
    Singleton::OnDestroy();
}

void ChapterRewards::Save(bool flush) const {
    GameSaveObjectExtensions::Save(gameSaveData.get(), flush);
}

// Gives the right answer only after ActivateReward has moved the beaten chapter's reward into the
// previous fields. Beating the boss of chapter 4 activates chapter 5, which leaves
// DoublePuzzleRewards and 4 as the previous reward, so asking for 4 gives true. Asking for 19 at
// that point gives false: its row doubles too, but the previous chapter is still 4.
bool ChapterRewards::AreBossRewardsDoubled(int bossChapter) const {
    RewardType kind = Kind::None;
    int context = 0;
    GetReward(bossChapter, kind, context);
    return kind == Kind::DoublePuzzleRewards && GetPreviousRewardType() == Kind::DoublePuzzleRewards &&
           GetPreviousRewardChapter() == bossChapter;
}

int ChapterRewards::GetPreviousRewardChapter() const {
    const GameSaveData& d = *gameSaveData;
    // A record with previousChapter -1 and a current chapter of 5 gives 4.
    return d.previousChapter >= 0 ? d.previousChapter : d.chapter - 1;
}

// ---- Activation ----

void ChapterRewards::ActivateReward(int chapter) {
    // A chapter without a row still goes through all the steps below: None replaces the old
    // reward, so a perk never carries over into it.
    RewardType kind = Kind::None;
    int context = 0;
    GetReward(chapter, kind, context);
    GameSaveData& d = *gameSaveData;
    d.nextVideoTime.reset();
    d.popupCount = 0;
    d.videoCount = 0;
    // The old reward must be copied before rewardType and chapter are overwritten below;
    // AreBossRewardsDoubled depends on this pair.
    d.previousRewardType = d.rewardType;
    d.previousChapter = d.chapter;
    d.rewardType = kind;
    d.context = context;
    d.chapter = chapter;
    d.videoCurrencyQty = 0;
    // The list holds puzzle numbers only, with no chapter, so it has to start empty for each new
    // reward.
    d.firstHintUsedList.clear();
    Save(true);

    if (kind == Kind::Tokens || kind == Kind::Coins) {
        // Held until the popup's "collect": an app closed before it credits the gift at the next start.
        if (Currency* currency = Currency::Find()) {
            // Entries under this id are cleared first, so that the new gift is not added beside an
            // earlier one.
            currency->ClearAllPending(Currency::PendingId::ChapterReward);
            if (context > 0)
                currency->AddPending(Currency::PendingId::ChapterReward,
                                     kind == Kind::Tokens ? CurrencyType::Tokens : CurrencyType::Coins,
                                     context);
        }
    } else if (kind == Kind::FreePuzzles) {
        // The map searches its own current chapter and is not given the chapter argument, so the
        // player's progress must already stand in the new chapter when this runs.
        Map* map = Map::Find();
        Progress* progress = Progress::Find();
        if (map && progress) {
            // Each pass opens the cheapest puzzle still locked, so they open in order of price.
            for (int i = 0; i < context; ++i) {
                // Each puzzle has to be unlocked before the next pass, or the search would find
                // the same one again. When fewer locked puzzles are left than the reward grants,
                // the result is not positive and the remaining passes do nothing.
                int puzzle = map->GetCheapestTokenLockedPuzzleInCurrentChapter();
                if (puzzle > 0) progress->SetUnlockedPuzzle(puzzle);
            }
        }
        // Called once after the whole batch, not once per puzzle.
        FacebookConnect::ProgressUpdated();
    }
}

// ---- Queries ----

bool ChapterRewards::IsSavedRewardValid() const {
    // This check is what ends a perk: nothing is erased when the player's chapter changes, the
    // saved chapter just stops matching. Without a Progress object every perk counts as off.
    Progress* progress = Progress::Find();
    return progress && progress->GetCurrentChapter() == gameSaveData->chapter;
}

ChapterRewards::RewardType ChapterRewards::GetCurrentRewardType() const {
    return IsSavedRewardValid() ? gameSaveData->rewardType : Kind::None;
}

// Unlike GetReward, which reads the table, this reads the saved record; an outdated reward comes
// back as None with 0.
bool ChapterRewards::GetCurrentReward(RewardType& kind, int& context) const {
    bool valid = IsSavedRewardValid();
    kind = valid ? gameSaveData->rewardType : Kind::None;
    context = valid ? gameSaveData->context : 0;
    return kind != Kind::None;
}

bool ChapterRewards::IsHintFree() const {
    if (!IsCurrent(Kind::FreeHintPerPuzzle)) return false;
    UIPuzzle* puzzle = UIPuzzle::Find();
    int number = puzzle ? puzzle->currentPuzzleNumber() : 0;
    const std::vector<int>& used = gameSaveData->firstHintUsedList;
    return std::find(used.begin(), used.end(), number) == used.end();
}

void ChapterRewards::OnHintUsed(bool replaying) {
    // Replays don't spend the free hint. The IsHintFree test also keeps a puzzle from being listed
    // twice and keeps the list untouched under other rewards.
    if (replaying || !IsHintFree()) return;
    UIPuzzle* puzzle = UIPuzzle::Find();
    gameSaveData->firstHintUsedList.push_back(puzzle ? puzzle->currentPuzzleNumber() : 0);
    Save(false);
}

bool ChapterRewards::PopupIsChapterRewards(const UIPopup* popup) {
    UIPopups* popups = UIPopups::Find();
    // The cast turns the popup into its UIPopup base, so that both sides of the comparison are
    // pointers of the same type.
    return popup && popups && popups->chapterRewardsPopup.Get() &&
           static_cast<const UIPopup*>(popups->chapterRewardsPopup.Get()) == popup;
}

void ChapterRewards::OnPopupShown(UIPopup* popup) {
    if (!PopupIsChapterRewards(popup)) return;
    // Counts showings since the reward was activated; CanShowBadge shows the badge of most perks
    // only while this is exactly 1.
    ++gameSaveData->popupCount;
    Save(false);
}

// ---- Lucky dip ----

int ChapterRewards::GetNumVideosRemaining() const {
    if (!IsCurrent(Kind::VideoAdLuckyDip)) return 0;
    // Clamped so that a saved count above the maximum gives 0 and not a negative number.
    return std::max(0, MaxNumVideos - gameSaveData->videoCount);
}

// A wait that has run out gives the same empty result as no wait at all, so the saved time need
// not be cleared when it passes.
std::optional<engine::TimeSpan> ChapterRewards::GetTimeUntilNextVideo() const {
    if (!gameSaveData->nextVideoTime) return std::nullopt;
    std::int64_t left = Currency::InstantTicks(*gameSaveData->nextVideoTime) -
                        Currency::InstantTicks(engine::DateTime::Now());
    if (left <= 0) return std::nullopt;
    return engine::TimeSpan(left);
}

void ChapterRewards::DidCollectVideoPrize() {
    // This only marks the prize as taken and pays nothing, so the caller must read its type and
    // quantity first. Until the quantity is 0 again, OnDidShowRewardedVideo grants no new prize.
    gameSaveData->videoCurrencyQty = 0;
    Save(false);
}

void ChapterRewards::OnDidShowRewardedVideo() {
    // Only a video watched from the popup wins, and only while a dip runs with videos left and nothing is
    // waiting to be collected: a stray dismissal must not overwrite an uncollected prize.
    if (!PopupIsChapterRewards(UIPopup::activePopup.Get())) return;
    if (GetNumVideosRemaining() <= 0 || CanCollectVideoPrize()) return;
    GameSaveData& d = *gameSaveData;
    d.videoCurrencyType = engine::Random::Value() <= 0.5f ? CurrencyType::Tokens : CurrencyType::Coins;
    int qty = engine::Random::Range(10, 16);
    // One draw serves both currencies, with coins worth ten times as much: a draw of 12 gives 12
    // tokens or 120 coins.
    d.videoCurrencyQty = d.videoCurrencyType == CurrencyType::Coins ? qty * 10 : qty;
    ++d.videoCount;
    // The count has already been raised: videos one to four start a 30-minute wait, while the
    // fifth makes it 5 > 4 and clears the time, since no video is left to wait for.
    if (d.videoCount > MaxNumVideos - 1)
        d.nextVideoTime.reset();
    else
        d.nextVideoTime = engine::DateTime::Now().AddSeconds(VideoIntervalSeconds);
    Save(true);
}

// ---- Badge and texts ----

bool ChapterRewards::CanShowBadge() const {
    if (SplitWordMapOnScreen() || !IsSavedRewardValid()) return false;
    switch (gameSaveData->rewardType) {
    case Kind::DoublePuzzleRewards:
    case Kind::DoubleBonusPuzzleRewards:
    case Kind::PuzzleCost:
        // A count of 0 means the popup has not been shown yet for this reward, and that gives no
        // badge either.
        return gameSaveData->popupCount == 1;
    case Kind::FreeHintPerPuzzle:
        return IsHintFree() && gameSaveData->popupCount == 1;
    case Kind::VideoAdLuckyDip:
        return GetNumVideosRemaining() > 0 && !GetTimeUntilNextVideo();
    default:
        return false;
    }
}

std::string ChapterRewards::HomeScreenTextId() const {
    if (!IsSavedRewardValid()) return "no_reward_active";
    Progress* progress = Progress::Find();
    // Picks between the two wordings of a text; without a Progress object the chapters count as
    // not all complete.
    bool allComplete = progress && progress->AreAllChaptersComplete();
    switch (gameSaveData->rewardType) {
    case Kind::DoublePuzzleRewards:
        return allComplete ? "double_reward1" : "double_reward2";
    case Kind::FreeHintPerPuzzle:
        return allComplete ? "free_hint1" : "free_hint2";
    case Kind::PuzzleCost:
        return allComplete ? "puzzle_cost1" : "puzzle_cost2";
    case Kind::DoubleBonusPuzzleRewards:
        return "bonus_double_reward";
    case Kind::VideoAdLuckyDip:
        return "watch_videos";
    // One-off gifts, and a chapter without a reward, end up here.
    default:
        return "reward_already_received";
    }
}

std::string ChapterRewards::GetHomeScreenText() const {
    std::string id = HomeScreenTextId();
    StringTable* table = StringTable::Find();
    if (!table) return {};
    // The id is replaced before the price test below, so the fallback text is fetched without an
    // argument.
    if (!table->FindElement(id)) id = "reward_already_received";
    if (id == "puzzle_cost1" || id == "puzzle_cost2")
        return StringTable::Get(id, gameSaveData->context).value_or("");
    return StringTable::Get(id).value_or("");
}

std::string ChapterRewards::PuzzleScreenTextId() const {
    // Goes by the saved reward without checking its chapter, unlike HomeScreenTextId. A lucky dip
    // or no reward gives an empty id, which GetPuzzleScreenText turns into an empty text.
    switch (gameSaveData->rewardType) {
    case Kind::Tokens:
        return "free_tokens";
    case Kind::Coins:
        return "free_coins";
    case Kind::FreePuzzles:
        return "unlock_puzzles";
    case Kind::PuzzleCost:
        return "puzzle_cost1";
    case Kind::DoublePuzzleRewards:
        return "double_reward1";
    case Kind::FreeHintPerPuzzle:
        return "free_hint1";
    case Kind::DoubleBonusPuzzleRewards:
        return "bonus_double_reward";
    default:
        return {};
    }
}

std::string ChapterRewards::GetPuzzleScreenText() const {
    std::string id = PuzzleScreenTextId();
    if (id.empty()) return {};
    // These four kinds put their saved number into the text: for chapter 8, "unlock_puzzles" is
    // given 3. A kind whose text needs a number must be listed here as well as in
    // PuzzleScreenTextId.
    switch (gameSaveData->rewardType) {
    case Kind::Tokens:
    case Kind::Coins:
    case Kind::FreePuzzles:
    case Kind::PuzzleCost:
        return StringTable::Get(id, gameSaveData->context).value_or("");
    default:
        return StringTable::Get(id).value_or("");
    }
}
