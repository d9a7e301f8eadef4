/*
 * Runs a reward that comes up once a day and is claimed by completing a puzzle. A coroutine
 * started by Start calls Poll, which activates the reward on a new day or lets an unclaimed one
 * lapse. Activate shows the popup and, on the home screen, opens a puzzle for a player with
 * nothing to play or buy. PuzzleCompletedCheck claims the reward and raises the count that
 * CalculateRewards uses for its multiplier. CalculateRewards must run before GiveReward, which
 * credits the amounts it left in coinReward and tokenReward.
 */
#include "economy/DailyReward.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "foundation/Boot.h"
#include "foundation/Settings.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "online/FacebookConnect.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIScreens.h"
#include "telemetry/Analytics.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/InternalAnalytics.h"
#include "telemetry/PrivacyFlow.h"
#include "ui/IHomeMapView.h"
#include "ui/PopupAssistant.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopup.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/gui/Gui.h"

#include <algorithm>
#include <optional>

namespace {

// A random integer from min to max, both included (min <= max).
int DrawBetween(int min, int max) {
    // Range leaves its upper bound out for integers, so 1 is added to make max a possible result.
    return engine::Random::Range(min, max + 1);
}

} // namespace

int DailyReward::dayOfYear() {
    return engine::DateTime::Now().DayOfYear();
}

// ---- Start ----

void DailyReward::Start() {
    Singleton::Start();
    GameConfigData config;
    if (RemoteConfig::FirebaseContainsKey("dailyReward"))
        config = RemoteConfig::FirebaseGetObject<GameConfigData>("dailyReward", config);
    // Cleaned up before anything draws from it, because DrawBetween needs a minimum that isn't
    // above its maximum.
    gameConfigData = Sanitised(config);
    if (GameSave* store = GameSave::Find())
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, true);
    else
        engine::Debug::LogError("[DailyReward] No save store; today's reward is kept for this run only");
    // Started last, so the first poll finds the amounts and the saved day in place.
    StartCoroutine(PollCR());
}

DailyReward::GameConfigData DailyReward::Sanitised(GameConfigData c) {
    GameConfigData defaults;
    bool changed = false;
    auto atLeastZero = [&changed](int& v) {
        if (v < 0) v = 0, changed = true;
    };
    // Negative amounts are raised to 0 before the ranges are compared, so the bounds copied below
    // are at least 0 too.
    for (int* v : {&c.coinRewardMin, &c.coinRewardMax, &c.tokenRewardMin, &c.tokenRewardMax})
        atLeastZero(*v);
    // The minimum gives way to the maximum: a range of 50 to 20 becomes 20 to 20, so a mistaken
    // range pays the smaller amount.
    if (c.coinRewardMin > c.coinRewardMax) c.coinRewardMin = c.coinRewardMax, changed = true;
    if (c.tokenRewardMin > c.tokenRewardMax) c.tokenRewardMin = c.tokenRewardMax, changed = true;
    // A multiplier of 0 is kept and pays nothing on multiplied days; a negative one goes back to
    // the code default.
    if (c.multiplier < 0) c.multiplier = defaults.multiplier, changed = true;
    if (changed)
        engine::Debug::LogWarning("[DailyReward] The remote reward amounts were out of range; clamped");
    return c;
}

void DailyReward::Save(bool flush) const {
    GameSaveObjectExtensions::Save(gameSaveData.get(), flush);
}

// ---- The day machine ----

engine::Routine DailyReward::PollCR() {
    engine::WaitForSeconds poll(PollSeconds);
    while (true) {
        // Waits before the first check as well, so no reward is activated in the moment of
        // starting up.
        co_await poll;
        if (!Poll()) co_return;
    }
}

bool DailyReward::Poll() {
    Progress* progress = Progress::Find();
    // False ends PollCR, and no new day starts in this run. Both sets of chapters have to be
    // complete; a missing Progress counts as unfinished, and the polling goes on.
    if (progress && progress->AreAllChaptersComplete() && progress->AreAllChaptersCompleteSH()) return false;
    GameSaveData& d = *gameSaveData;
    if (d.active) {
        // An unclaimed reward lapses with its day.
        if (dayOfYear() != d.dayOfYear) {
            // The count isn't raised for a lapsed reward. The new day's reward comes with a later
            // poll, as activation sits in the other branch.
            d.active = false;
            Save(false);
        }
    } else if (CanActivate()) {
        Activate();
    }
    return true;
}

// A failed condition only delays the reward, since Poll asks again after its next wait. The day
// count keeps it from a player's first day, and the saved day keeps it to one activation a day,
// claimed or not.
bool DailyReward::CanActivate() const {
    InternalAnalytics* stats = InternalAnalytics::Find();
    return !Tutorial::isOn && stats && stats->GetDayCount() > 1 && !Boot::InstanceExists() &&
           !UIPopup::activePopup && !PrivacyFlow::IsDoingOnStart() && dayOfYear() != gameSaveData->dayOfYear;
}

void DailyReward::Activate() {
    // The day is stamped and saved before the popup opens, so closing the app during it doesn't
    // bring a second activation today.
    gameSaveData->dayOfYear = dayOfYear();
    gameSaveData->active = true;
    Save(false);

    bool unlocked = false;
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    // Away from the home screen no puzzle is opened, and the popup appears without the unlock
    // message after it.
    if (home && home->visible()) {
        Progress* progress = Progress::Find();
        unlocked = progress && progress->AreAllChaptersComplete() ? CheckPuzzlesSH() : CheckPuzzles();
        if (unlocked) onPuzzleOpened.Raise();
    }
    // This runs when the popup reports back, after Activate has returned, so unlocked is captured
    // by value and Progress and Settings are looked up afresh.
    PopupAssistant::ShowDailyRewardPopup(PopupAssistant::DailyRewardMode::Info, [unlocked](auto) {
        if (!unlocked) return;
        Progress* progress = Progress::Find();
        Settings* settings = Settings::Find();
        bool classicOpen = progress && !progress->AreAllChaptersComplete();
        bool mixup = settings && settings->mapMode() == Settings::MapMode::Mixup;
        // This text is fixed in English, hence the language check. It covers Mixup mode while
        // classic chapters remain, when the opened puzzle is in the mode not selected; other cases
        // use the translated string.
        std::string text = classicOpen && Localisation::IsLanguageEnglish() && mixup
                               ? std::string("A puzzle has been unlocked in Classic mode.")
                               : StringTable::Get("puzzle_unlocked").value_or("");
        PopupAssistant::ShowBasicPopup(text);
    });
}

// Returns true once for each activated reward; a second call finds active cleared. The saved day
// stays today's, so CanActivate holds the next one back until the date changes.
bool DailyReward::PuzzleCompletedCheck() {
    if (!gameSaveData->active) return false;
    gameSaveData->active = false;
    ++gameSaveData->count;
    Save(false);
    return true;
}

// ---- Stuck players ----

bool DailyReward::CheckPuzzles() {
    Progress* progress = Progress::Find();
    Map* map = Map::Find();
    Economy* economy = Economy::Find();
    Currency* currency = Currency::Find();
    if (!progress || !map || !economy || !currency) return false;
    int chapter = progress->GetCurrentChapter();
    int count = map->GetPuzzleCountForChapterNumber(chapter);
    int boss = map->GetBossPuzzleNumberForChapterNumber(chapter);
    // Puzzle numbers are above 0, so 0 means that no candidate has been found yet. With 2 tokens
    // and locked puzzles costing 5, 3 and 3, the last one is opened.
    int cheapest = 0;
    int cheapestCost = 0;
    for (int i = 0; i < count; ++i) {
        int puzzle = map->GetPuzzleNumberForChapterNumberWithIndex(chapter, i);
        if (puzzle <= 0 || progress->IsCompletedPuzzle(puzzle)) continue;
        if (progress->IsUnlockedPuzzle(puzzle)) return false; // something to play already
        // Tested after the unlocked check on purpose: an open boss puzzle counts as something to
        // play, but a locked one is never given away.
        if (puzzle == boss) continue;
        int cost = economy->GetPuzzleTokenCost(puzzle);
        if (cost <= currency->tokens()) return false; // something to buy
        // Among equal prices the later one in chapter order wins.
        if (cheapest == 0 || cost <= cheapestCost) {
            cheapest = puzzle;
            cheapestCost = cost;
        }
    }
    // A chapter with nothing left to open opens nothing.
    if (cheapest == 0) return false;
    progress->SetUnlockedPuzzle(cheapest);
    FacebookConnect::ProgressUpdated();
    if (UIMap* view = UIMap::Find(); view && view->gameObject()->ActiveInHierarchy()) view->Refresh(false);
    return true;
}

// Same rule as CheckPuzzles for the other map: nothing is opened while a puzzle is open or the
// cheapest locked one is affordable. Here the map does the searching.
bool DailyReward::CheckPuzzlesSH() {
    Map2* map = Map2::Find();
    Progress* progress = Progress::Find();
    Currency* currency = Currency::Find();
    if (!map || !progress || !currency || map->GetNumUnlockedPuzzlesForCurrentChapter() > 0) return false;
    int puzzle = map->GetCheapestTokenLockedPuzzleInCurrentChapter();
    if (puzzle <= 0) return false;
    std::optional<int> cost = Economy::GetPuzzleTokenCostSH(puzzle);
    // A puzzle without a token cost can't be bought, so it doesn't count as affordable and is
    // opened.
    if (cost && *cost <= currency->tokens()) return false;
    progress->SetUnlockedPuzzleSH(puzzle);
    FacebookConnect::ProgressUpdated();
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    if (home && home->IsSplitWordMapActive())
        if (IHomeMapView* view = home->SplitWordMap()) view->Refresh(false);
    return true;
}

// ---- Amounts and credit ----

int DailyReward::DrawCoins() const {
    // Integer division rounds the draw down to a multiple of ten: 47 pays 40, and a draw below 10
    // pays 0.
    return DrawBetween(gameConfigData.coinRewardMin, gameConfigData.coinRewardMax) / 10 * 10;
}

void DailyReward::CalculateRewards() {
    const GameConfigData& c = gameConfigData;
    Economy* economy = Economy::Find();
    Currency* currency = Currency::Find();
    // A player who can already afford a puzzle gets coins alone. Otherwise tokens are drawn, and
    // coins join them only when the balance is below coinThreshold.
    if (economy && economy->GetAffordablePuzzleInCurrentChapter() > 0) {
        tokenReward = 0;
        coinReward = DrawCoins();
    } else {
        tokenReward = DrawBetween(c.tokenRewardMin, c.tokenRewardMax);
        coinReward = currency && currency->coins() < c.coinThreshold ? DrawCoins() : 0;
    }
    // With multiplierDays at 5, the counts 5, 10 and 15 are multiplied. A count of 0 is excluded
    // because 0 % 5 is 0 as well.
    int count = gameSaveData->count;
    // A period of 0 or less means no day is multiplied.
    if (count > 0 && c.multiplierDays > 0 && count % c.multiplierDays == 0) {
        coinReward *= c.multiplier;
        tokenReward *= c.multiplier;
    }
}

void DailyReward::GiveReward(float delay, bool doubled) {
    // Doubling works on local copies, so coinReward and tokenReward keep the plain amounts. It
    // comes on top of the multiplier: 40 coins times 3 and doubled are 240.
    int coins = doubled ? coinReward * 2 : coinReward;
    int tokens = doubled ? tokenReward * 2 : tokenReward;
    if (Currency* currency = Currency::Find()) {
        for (auto [type, amount] :
             {std::pair{CurrencyType::Coins, coins}, std::pair{CurrencyType::Tokens, tokens}}) {
            // A delayed credit waits on the Currency component, so it doesn't depend on this
            // object's coroutines.
            if (delay > 0.0f)
                currency->IncreaseBy(type, amount, delay);
            else
                currency->IncreaseBy(type, amount);
        }
    } else {
        engine::Debug::LogError("[DailyReward] No currency: today's reward can't be credited");
    }
    // Tokens are tested first, so a reward with neither currency is reported as coins only.
    const char* param = tokens <= 0  ? "watchvideo.coinsonly"
                        : coins <= 0 ? "watchvideo.tokensonly"
                                     : "watchvideo.coinsandtokens";
    // Cleared first so that parameters added for an earlier event don't go out with this one.
    Analytics::ClearParams();
    Analytics::AddParam(param, doubled);
    Analytics::LogEvent("DailyReward");
    Common::FrbsAnalytics* platform = Common::FrbsAnalytics::Instance();
    if (doubled && platform) {
        platform->LogEvent("DailyRewardDoubled");
        platform->LogEvent(tokens <= 0  ? "DailyRewardCoinsX2"
                           : coins <= 0 ? "DailyRewardTokensX2"
                                        : "DailyRewardCoinsAndTokensX2");
    }
}

// ---- Debug page ----

void DailyReward::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const float w = rect.width, h = rect.height;
    const GuiOptions third = GuiOptions::Size(w / 3, h * 0.05f);
    const GameSaveData& d = *gameSaveData;
    Gui::BeginArea(rect);
    Gui::Label(engine::Format("Day of year={0}, saved day={1}, active={2}, count={3}", dayOfYear(),
                              d.dayOfYear, d.active ? "yes" : "no", d.count),
               GuiOptions::Size(w, h * 0.04f));
    Gui::BeginHorizontal();
    if (Gui::Button("New day", third)) {
        // No day of the year is 0, so the saved day differs from today and a later poll can
        // activate again.
        gameSaveData->dayOfYear = 0;
        gameSaveData->active = false;
        Save(false);
    }
    // Clears the flag and raises the count but credits nothing; the amounts are paid through
    // GiveReward.
    if (Gui::Button("Claim", third)) PuzzleCompletedCheck();
    if (Gui::Button("Reset count", third)) {
        gameSaveData->count = 0;
        Save(false);
    }
    Gui::EndHorizontal();
    Gui::EndArea();
}
