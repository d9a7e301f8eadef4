/*
 * Runs the word of the day: which word is current, how long the streak is and what solving it
 * pays. Awake reads the remote settings and the save, then Start loads the word list and calls
 * Refresh, which moves to a new word when the date changes and continues or resets the streak.
 * SetComplete records a solved word and starts CompletionCR, which leads through the popup and the
 * video offer back to the home screen. Dates are kept as days of the year, and AnnounceChange
 * tells listeners when the visible state differs.
 */
#include "economy/WOTD.h"

#include "ads/RewardedVideoHelper.h"
#include "economy/Currency.h"
#include "foundation/audio/Music.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/helpers/Routines.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "online/HSX.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIScreens.h"
#include "telemetry/Analytics.h"
#include "telemetry/FrbsAnalytics.h"
#include "ui/PopupAssistant.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIMenuBar.h"
#include "ui/UIPopup.h"
#include "ui/UIRewardAmountSpawner.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/gui/Gui.h"
#include "engine/io/Resources.h"

#include <algorithm>

namespace {

// The upper bounds belong to their bucket: 5 gives "1-5", 6 gives "6-10", and 251 is the first to
// give "250+".
const char* ConsecutiveDaysBucket(int days) {
    if (days <= 5) return "1-5";
    if (days <= 10) return "6-10";
    if (days <= 20) return "11-20";
    if (days <= 50) return "21-50";
    if (days <= 100) return "51-100";
    if (days <= 250) return "101-250";
    return "250+";
}

} // namespace

// ---- Days ----

int WOTD::Today() {
    return engine::DateTime::Now().DayOfYear();
}

int WOTD::Yesterday() {
    // Steps back by date rather than by subtracting 1 from the day number, so on 1 January it
    // gives 365 or 366 and a streak survives the new year.
    return engine::DateTime::Now().AddDays(-1).DayOfYear();
}

// ---- Wake and start ----

void WOTD::Awake() {
    Singleton::Awake();
    GameConfigData config;
    // The default settings serve as the fallback, so they stay in force when the key is absent.
    if (RemoteConfig::FirebaseContainsKey(RemoteKey))
        config = RemoteConfig::FirebaseGetObject<GameConfigData>(RemoteKey, config);
    gameConfigData = Sanitised(config);
    if (GameSave* store = GameSave::Find())
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, true);
    else
        engine::Debug::LogError("[WOTD] No save store; the streak is kept for this run only");
    GameSaveData& d = *gameSaveData;
    // 0 is allowed here: it means no streak day has been set yet, and Refresh turns it into 1.
    if (d.currentDay < 0 || d.currentDay > NumDays) {
        engine::Debug::LogWarning(
            engine::Format("[WOTD] Stored streak day {0} is out of range; day 1", d.currentDay));
        d.currentDay = 1;
        Save();
    }
}

void WOTD::Start() {
    Singleton::Start();
    // A list that is already set is kept; otherwise the one for the current language is loaded.
    if (!wotdAsset) wotdAsset = engine::Resources::Load<WOTDAsset>(LanguageAssetName());
    LoadList(wotdAsset);
    // Must follow LoadList: Refresh needs the list, and it alone sets the current word.
    Refresh();
    UIScreen::onShowScreen.Subscribe(this, [this](UIScreen* screen, bool) {
        // Coming back to the home screen is when a date change during play gets picked up.
        if (screen && screen == UIScreens::FindHomeScreen()) Refresh();
    });
}

void WOTD::OnDestroy() {
    Singleton::OnDestroy();
    // Readers find no manager from now on: no word of the day.
    OnWordChangedEvent.Raise();
}

void WOTD::AnnounceChange() {
    const Announced now{HasWord(), GetId(), IsComplete()};
    // Refresh runs often, so listeners hear only of a real difference in word or solved state.
    if (now == announced_) return;
    // Stored before the event is raised, so a listener that leads back here finds nothing new and
    // doesn't raise it again.
    announced_ = now;
    OnWordChangedEvent.Raise();
}

void WOTD::OnApplicationFocus(bool focused) {
    if (!focused || !wotdAsset) return;
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    // Only with the home screen showing: returning to the app in the middle of a puzzle doesn't
    // swap the word being solved.
    if (home && home->visible()) Refresh();
}

std::string WOTD::LanguageAssetName() {
    return Puzzles::CurrentLanguageAssetName();
}

WOTD::GameConfigData WOTD::Sanitised(GameConfigData config) {
    // A day number is an index into the rewards, so the count must match exactly. A mismatch drops
    // the whole remote object, its video settings included.
    if (static_cast<int>(config.rewards.size()) != NumDays) {
        engine::Debug::LogWarning(
            engine::Format("[WOTD] The remote \"wotd\" has {0} rewards, not {1}; defaults used",
                           config.rewards.size(), NumDays));
        return GameConfigData();
    }
    return config;
}

void WOTD::Save() const {
    GameSaveObjectExtensions::Save(gameSaveData.get(), false);
}

// ---- The list ----

const WOTDWord* WOTD::FindWord(int id) const {
    // The result points into the loaded list and lasts only as long as that list is held.
    if (!wotdAsset) return nullptr;
    for (const WOTDWord& w : wotdAsset->obj.words)
        if (w.id == id) return &w;
    return nullptr;
}

void WOTD::LoadList(std::shared_ptr<const WOTDAsset> asset) {
    wotdAsset = std::move(asset);
    // It pointed into the previous list, which may be freed by now. It stays null, and GetId gives
    // 0, until Refresh resolves the word.
    wotdWord_ = nullptr;
    if (!wotdAsset || wotdAsset->obj.words.empty()) {
        // No list for the language: no word of the day, and nothing stored changes.
        engine::Debug::LogWarning("[WOTD] No word list for \"" + LanguageAssetName() +
                                  "\"; no word of the day");
        // An empty list is treated like a missing one. The other methods then need only test for
        // null and can rely on a first entry.
        wotdAsset.reset();
        AnnounceChange();
        return;
    }
    GameSaveData& d = *gameSaveData;
    const auto& words = wotdAsset->obj.words;
    if (d.id <= 0) {
        // A first run starts at a random place in the list; from there NextWord goes on in list
        // order.
        d.id = words[engine::Random::Range(0, static_cast<int>(words.size()))].id;
        Save();
    } else if (!FindWord(d.id)) {
        // The language changed since the word was picked: today counts as solved, and pays, once.
        int today = Today();
        // Read before the fields below are overwritten; otherwise a word already solved today
        // would be paid a second time.
        bool paidToday = d.completed && d.dayOfYearCompleted == today;
        d.completed = true;
        d.dayOfYearCompleted = today;
        // Marks the day as handled, so the Refresh that follows in Start doesn't move on to yet
        // another word and clear the solved flag.
        d.dayOfYearLastRefreshed = today;
        if (d.currentDay == 0) d.currentDay = 1;
        NextWord();
        Save();
        DropOldWordProgress();
        if (!paidToday) PayToday(1.0f);
    }
    AnnounceChange();
}

void WOTD::NextWord() {
    if (!wotdAsset) return;
    const auto& words = wotdAsset->obj.words;
    int saved = gameSaveData->id;
    const WOTDWord* next = nullptr;
    // Takes the first id above the saved one and wraps to the front, which relies on ids rising
    // through the list. With ids 3, 5 and 9, a saved 5 gives 9 and a saved 9 gives 3. The saved id
    // needn't be in the list, so this also works after a language change.
    for (const WOTDWord& w : words)
        if (w.id > saved) {
            next = &w;
            break;
        }
    if (!next) next = &words.front();
    gameSaveData->id = next->id;
    Save();
}

void WOTD::DropOldWordProgress() const {
    // CreatePuzzle gives every word the same PuzzleNumber, so whatever is kept under it belongs to
    // the old word and must not carry over to the new one.
    if (Progress* progress = Progress::Find()) progress->SetCompletedPuzzle(PuzzleNumber);
}

void WOTD::PayToday(float delay) const {
    // Uses its own pending id, apart from the completed popup's, so clearing one doesn't touch the
    // other.
    if (Currency* currency = Currency::Find())
        currency->CreditPendingLater(Currency::PendingId::WOTDSkipped, CurrencyType::Tokens,
                                     GetRewardForToday(), delay);
    else
        engine::Debug::LogError("[WOTD] No currency: today's tokens can't be credited");
}

void WOTD::Refresh() {
    if (!wotdAsset) return;
    GameSaveData& d = *gameSaveData;
    if (d.currentDay == 0) {
        d.currentDay = 1;
        Save();
    }
    int today = Today();
    // Tests for a different day, not for the number of days passed: after a week away the list
    // still moves on by one word.
    if (today != d.dayOfYearLastRefreshed) {
        d.dayOfYearLastRefreshed = today;
        d.completed = false;
        NextWord();
        DropOldWordProgress();
        // If today is 42 and the last word was solved on 41, day 3 becomes 4, and day 5 of five
        // stays 5. If it was solved on 40, the streak starts over at day 1.
        if (d.dayOfYearCompleted == Yesterday()) {
            d.currentDay = std::min(d.currentDay + 1, NumDays);
        } else if (d.dayOfYearCompleted != today) {
            // Only the streak is reset; totalDays goes on counting over all streaks.
            d.consecutiveDays = 0;
            d.dayOfYearCompleted = 0;
            d.currentDay = 1;
        }
        Save();
    }
    // Needed even on an unchanged day, since LoadList leaves the word null.
    ResolveWord();
    AnnounceChange();
}

void WOTD::ResolveWord() {
    const auto& words = wotdAsset->obj.words;
    GameSaveData& d = *gameSaveData;
    if (d.id != 0) {
        wotdWord_ = FindWord(d.id);
        // An id that isn't in the list shows the first word but stays in the save as it is.
        if (!wotdWord_) wotdWord_ = &words.front();
    } else {
        wotdWord_ = &words.front();
        d.id = wotdWord_->id;
        Save();
    }
}

// ---- Getters ----

int WOTD::GetRewardForDay(int day) const {
    const auto& rewards = gameConfigData.rewards;
    if (rewards.empty()) return 0;
    // Days outside the range take the nearest reward: with five rewards, day 0 reads index 0 and
    // day 9 reads index 4.
    int i = std::clamp(day, 1, static_cast<int>(rewards.size())) - 1;
    return rewards[static_cast<std::size_t>(i)];
}

int WOTD::GetRewardForTomorrow() const {
    // Leaving today's word unsolved breaks the streak, so tomorrow would be day 1 again.
    if (!IsComplete()) return GetRewardForDay(1);
    // Follows the same cap as Refresh: solved on the last day, tomorrow pays the last day's reward
    // again.
    return GetRewardForDay(std::min(GetCurrentDay() + 1, NumDays));
}

std::string WOTD::GetLetters() const {
    return wotdWord_ ? engine::Utf8::FromUtf16(wotdWord_->letters) : std::string();
}

std::string WOTD::GetImageName() const {
    return wotdWord_ ? wotdWord_->image : std::string();
}

int WOTD::GetId() const {
    return wotdWord_ ? wotdWord_->id : 0;
}

int WOTD::GetImageNumber() const {
    // The picture number is the last three digits of the id: 2017 gives 17.
    return wotdWord_ ? wotdWord_->id % 1000 : 0;
}

// ---- The puzzle ----

std::optional<PuzzlesAsset::Puzzle> WOTD::CreatePuzzle() {
    // Refreshing first makes the puzzle today's even if the date changed since the home screen was
    // last shown. It also sets the word that is read next.
    Refresh();
    if (!wotdWord_) return std::nullopt;
    const WOTDWord& w = *wotdWord_;
    PuzzlesAsset::Puzzle p;
    p.number = PuzzleNumber;
    p.image = w.image;
    p.width = w.lettersLength;
    // The word becomes a crossword of one row, so the normal puzzle code can run it: five letters
    // fill columns 0 to 4 of row 0.
    p.height = 1;
    p.minRow = p.maxRow = 0;
    p.minCol = 0;
    p.maxCol = w.lettersLength - 1;
    p.numWords = 1;
    PuzzlesAsset::Puzzle::Word word;
    word.letters = w.letters;
    word.extra = w.extra;
    word.lettersLength = w.lettersLength;
    word.extraLength = w.extraLength;
    word.anagram = w.anagram;
    word.anagramLength = w.anagramLength;
    word.indices = w.indices;
    word.orientation = PuzzlesAsset::Orientation::Across;
    p.words.push_back(std::move(word));
    return p;
}

// ---- Completion ----

void WOTD::SetComplete() {
    // Each call counts one more day in both counters, so it belongs to one solved word. The streak
    // day isn't raised here; Refresh does that on the next date, which is why the events below
    // report the day just solved.
    GameSaveData& d = *gameSaveData;
    d.completed = true;
    d.dayOfYearCompleted = Today();
    ++d.consecutiveDays;
    ++d.totalDays;
    // Saved before the popup sequence starts, so closing the app during it doesn't lose the solved
    // word.
    Save();
    AnnounceChange();
    // Only one completion sequence may run, as each opens popups and switches the input.
    if (completion_) StopCoroutine(completion_);
    completion_ = StartCoroutine(CompletionCR());

    Analytics::ClearParams();
    Analytics::AddParam("completedDay", d.currentDay);
    Analytics::AddParam("consecutiveDays", ConsecutiveDaysBucket(d.consecutiveDays));
    Analytics::LogEvent("WOTD");
    if (Common::FrbsAnalytics* platform = Common::FrbsAnalytics::Instance())
        platform->LogEvent("WOTDCompletedDay", "day", d.currentDay);
    if (HSX* desk = HSX::Instance())
        desk->LeaveBreadcrumb(engine::Format("Completed WOTD day {0}", d.currentDay));
}

std::optional<WOTD::VideoBonus> WOTD::VideoBonusOffer() const {
    if (!CanShowVideo()) return std::nullopt;
    const GameConfigData& c = gameConfigData;
    // One flag picks both the currency and its amount, so the two can't disagree.
    VideoBonus bonus{c.videoRewardIsCoins ? CurrencyType::Coins : CurrencyType::Tokens,
                     c.videoRewardIsCoins ? c.videoRewardCoins : c.videoRewardTokens};
    // An amount of 0 or 1 makes no offer; 2 is the smallest that does.
    if (bonus.amount < 2) return std::nullopt;
    return bonus;
}

bool WOTD::CanShowVideo() const {
    return RewardedVideoHelper::CanShow(Placement);
}

void WOTD::ShowVideo(std::function<void(bool)> started, std::function<void(bool)> completed) {
    RewardedVideoHelper::Show(Placement, std::move(started), std::move(completed));
}

namespace {

// With false, the menu bar and the puzzle screen stop catching touches; either one may be absent.
void PuzzleInput(bool on) {
    if (UIMenuBar* bar = UIMenuBar::Find()) bar->BlocksRaycasts(on);
    UIScreens* screens = UIScreens::Find();
    if (UIPuzzleScreen* screen = screens ? screens->puzzleScreen.Get() : nullptr) screen->BlocksRaycasts(on);
}

} // namespace

engine::Routine WOTD::CompletionCR() {
    // Shared flags: the callbacks may outlive this routine when the manager goes first.
    auto popupOpen = std::make_shared<bool>(true);
    auto offerOpen = std::make_shared<bool>(true);
    auto wantsVideo = std::make_shared<bool>(false);
    // Starts as true so that the wait holds until one of the video callbacks clears it.
    auto videoRunning = std::make_shared<bool>(true);
    engine::WaitWhile popupBusy([] { return static_cast<bool>(UIPopup::activePopup); });
    engine::WaitWhile completedShowing([popupOpen] { return *popupOpen; });
    engine::WaitWhile offerShowing([offerOpen] { return *offerOpen; });
    engine::WaitWhile videoShowing([videoRunning] { return *videoRunning; });

    // Touches stay off through the whole sequence, so the player can't leave or go on with the
    // solved puzzle; they are turned on again at the end.
    PuzzleInput(false);
    co_await engine::WaitForSeconds(2.0f);
    // Another popup may still be open after the two seconds, so this one waits its turn.
    co_await popupBusy;
    PopupAssistant::ShowWOTDCompletedPopup([popupOpen] { *popupOpen = false; });
    co_await completedShowing;

    // Asked only after the completed popup has closed, so the availability of a video is checked
    // at the moment it would be offered.
    if (std::optional<VideoBonus> bonus = VideoBonusOffer()) {
        const GameConfigData& c = gameConfigData;
        bool coins = bonus->type == CurrencyType::Coins;
        int amount = bonus->amount;
        std::string text =
            StringTable::Get(coins ? "watch_video_for_coins" : "watch_video_for_tokens", amount).value_or("");
        auto answered = [offerOpen, wantsVideo](PopupAssistant::BasicPopupResult result) {
            *wantsVideo = result == PopupAssistant::BasicPopupResult::Ok;
            *offerOpen = false;
        };
        if (c.altPopup)
            PopupAssistant::ShowBasicPopup(text, true, 1, false, 1.5f, 70, answered);
        else
            PopupAssistant::ShowBasicPopup(text, false, 2, true, std::nullopt, std::nullopt, answered);
        // The answer must be in before wantsVideo is read; a refusal is logged as well, as false.
        co_await offerShowing;
        Analytics::ClearParams();
        Analytics::AddParam("showVideo", *wantsVideo);
        Analytics::AddParam(coins ? "showVideoForCoins" : "showVideoForTokens", *wantsVideo);
        Analytics::LogEvent("WOTD");
        if (*wantsVideo) {
            if (Common::FrbsAnalytics* platform = Common::FrbsAnalytics::Instance())
                platform->LogEvent("WOTDVideoWatched");
            // Copied so that the callbacks hold their own type and amount and pay exactly what was
            // offered.
            CurrencyType type = bonus->type;
            ShowVideo(
                [videoRunning](bool started) {
                    // A video that didn't start must release the wait here, or the routine could
                    // stay on it with the input switched off.
                    if (!started) {
                        *videoRunning = false;
                        return;
                    }
                    // Muted only once the video has really started; the completed callback turns
                    // the sound back on, paid or not.
                    if (Music* music = Music::Find()) music->Mute();
                },
                [videoRunning, type, amount](bool paid) {
                    if (paid) {
                        // The balance rises first; the flying amount is only the display of it.
                        if (Currency* currency = Currency::Find()) currency->IncreaseBy(type, amount);
                        // Started on the surrogate rather than on this object, so the effect
                        // doesn't end with this routine's owner.
                        Toolbox::Routines::surrogate()->StartCoroutine(
                            UIRewardAmountSpawner::Spawn(0.0f, type, amount));
                    }
                    if (Music* music = Music::Find()) music->Unmute();
                    *videoRunning = false;
                });
            co_await videoShowing;
        }
    }

    // Reached with or without an offer or a video, so touches are back before the home screen
    // shows.
    PuzzleInput(true);
    if (UIScreens* screens = UIScreens::Find()) screens->ShowHomeScreen();
}

// ---- Debug page ----

void WOTD::Debug_ClearSave() {
    *gameSaveData = GameSaveData();
    Save();
    // The resolved word isn't touched here; it follows the cleared save at the next Refresh.
    AnnounceChange();
}

void WOTD::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const GameSaveData& d = *gameSaveData;
    Gui::BeginArea(rect);
    // The letters come from the resolved word and the number from the save, so the two differ when
    // the saved id isn't in the list and the first word stands in.
    Gui::Label(engine::Format("Word={0} ({1}), day={2}, completed={3}, consecutive={4}, total={5}",
                              GetLetters(), d.id, d.currentDay, d.completed ? "yes" : "no", d.consecutiveDays,
                              d.totalDays),
               GuiOptions::Size(rect.width, rect.height * 0.04f));
    if (Gui::Button("Clear save", GuiOptions::Size(rect.width / 3, rect.height * 0.05f))) Debug_ClearSave();
    Gui::EndArea();
}
