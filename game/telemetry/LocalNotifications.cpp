/*
 * Decides which reminders the player gets and reports when one was tapped. Start loads the saved
 * record and runs a coroutine that either shows an explanatory popup or goes straight to the
 * permission request. Losing focus reads the game's state, turns it into a list of reminders and
 * schedules them; regaining focus cancels them, so they are meant for a player who is away. Both
 * start-up and a regained focus check for a tapped notification. The decisions themselves sit in
 * functions that work only on their arguments, apart from the live state that is gathered first.
 */
#include "telemetry/LocalNotifications.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "economy/StickerCollection.h"
#include "economy/WOTD.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "foundation/text/StringTable.h"
#include "online/HSX.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "telemetry/Analytics.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/InternalAnalytics.h"
#include "telemetry/MobileNotifications.h"
#include "telemetry/NotificationAssistant.h"
#include "ui/PopupAssistant.h"

#include "platform/os/OsServices.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr double kDay = 86'400;

// Splits at the dots and reads the leading digits of each part, so "1.3b" gives 1 and 3, and a
// part without leading digits gives 0. An empty text gives no parts.
std::vector<int> VersionParts(const std::string& text) {
    std::vector<int> parts;
    std::stringstream s(text);
    std::string part;
    while (std::getline(s, part, '.')) {
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') break;
            value = value * 10 + (c - '0');
        }
        parts.push_back(value);
    }
    return parts;
}

std::string Trim(const std::string& text) {
    const char* blank = " \t\r\n\f\v";
    auto first = text.find_first_not_of(blank);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

} // namespace

// Compares the parts as numbers, so "1.9" is less than "1.10", which a text comparison would order
// the other way. The shorter list is padded with zeros, which makes "1.3" and "1.3.0" equal.
bool LocalNotifications::VersionLess(const std::string& a, const std::string& b) {
    std::vector<int> x = VersionParts(a), y = VersionParts(b);
    std::size_t n = std::max(x.size(), y.size());
    x.resize(n, 0);
    y.resize(n, 0);
    return x < y;
}

// The popup is for players whose first version is 1.3 or later and who haven't reached the
// permission request yet. Each showing raises popupCount, so a player who keeps declining sees it
// again on later starts until the count equals MaxPopupCount; from then on the request is made
// directly.
LocalNotifications::PermissionStep
LocalNotifications::DecidePermissionStep(const std::string& firstLaunchVersion, const GameSaveData& save) {
    if (VersionLess(firstLaunchVersion, "1.3") || save.hasCalledRegister) return PermissionStep::Register;
    return save.popupCount != MaxPopupCount ? PermissionStep::Popup : PermissionStep::Register;
}

engine::DateTime LocalNotifications::NextDayTime(const engine::DateTime& now) {
    engine::DateTime next = now.AddDays(1);
    // An hour is taken off only when the result stays on the next calendar day. At 15:00 the
    // answer is 14:00 tomorrow; at 00:30 it stays 00:30 tomorrow, because an hour less would fall
    // at 23:30 today.
    return next.Hour() >= 2 ? next.AddHours(-1) : next;
}

// Tries 20:00, 21:00 and 22:00 of today and answers only with a time strictly later than now. At
// 18:00 it gives 20:00, at 20:30 it gives 21:00, and at 22:05 nothing is left for today.
std::optional<engine::DateTime> LocalNotifications::EveningTime(const engine::DateTime& now) {
    engine::DateTime when = now.Date().AddHours(20);
    if (when < now) when = now.Date().AddHours(21);
    if (when < now) when = now.Date().AddHours(22);
    if (!(when > now)) return std::nullopt;
    return when;
}

// Works only from its arguments, so the same configuration, state and time give the same list. The
// token, support, come-back and sticker reminders are independent of each other, while the last
// group adds at most one entry.
std::vector<LocalNotifications::Reminder>
LocalNotifications::BuildReminders(const Config& config, const State& s, const engine::DateTime& now) {
    std::vector<Reminder> list;
    auto after = [&](double seconds) { return now.AddSeconds(seconds); };

    if (s.tokens < s.freeTokenThreshold) {
        int missing = s.freeTokenThreshold - s.tokens;
        double seconds = s.secondsToNextToken;
        // The next token has its own remaining time, and each further one takes a full wait. With
        // a threshold of 5, 2 tokens, 100 seconds to the next and a wait of 600, the reminder
        // comes after 100 + 2 * 600 = 1300 seconds.
        if (missing >= 2) seconds += static_cast<double>(missing - 1) * s.freeTokenWait;
        list.push_back({"local_notification_tokens", {}, "TokensReplenished", after(std::max(3.0, seconds))});
    }
    if (s.unreadSupportMessages >= 1)
        list.push_back(
            {s.unreadSupportMessages == 1 ? "local_notification_support_1" : "local_notification_support_2",
             {},
             "SupportMessage",
             after(config.supportSeconds)});
    // Come-back reminders stop once the player's split-word chapter is past the last one. Each
    // configured day gets its own entry and id, so a 3 yields "ComeBack3d" after 259200 seconds.
    if (s.splitWordChapter <= Map2::NumChapters) {
        for (int d : config.comeBackDays)
            list.push_back(
                {"local_notification_1", {}, "ComeBack" + std::to_string(d) + "d", after(d * kDay)});
        for (int d : config.comeBackRewardDays)
            list.push_back({"local_notification_2", s.comeBackCoinReward,
                            "ComeBackReward" + std::to_string(d) + "d", after(d * kDay)});
    }
    // One waiting group is enough for the whole series, which spaces out from an hour to 24 weeks.
    // The offsets are in seconds and match the ids: 345600 is 4 days.
    if (s.stickerGroupsWaiting >= 1) {
        const std::pair<double, const char*> stickers[] = {
            {3'600, "Stickers1h"},      {345'600, "Stickers4d"},   {950'400, "Stickers11d"},
            {1'814'400, "Stickers3w"},  {3'628'800, "Stickers6w"}, {7'257'600, "Stickers12w"},
            {14'515'200, "Stickers24w"}};
        for (const auto& [seconds, id] : stickers)
            list.push_back({"local_notification_3", {}, id, after(seconds)});
    }
    // The order is the priority: an affordable-later puzzle, then today's unfinished word, then
    // tomorrow's word, then the plain daily reward.
    if (s.puzzleOpenedReminder) {
        list.push_back({"local_notification_5", {}, "UnlockedPuzzle", NextDayTime(now)});
    } else if (s.wotdDay >= 3 && !s.wotdComplete) {
        // When the evening slots have passed, nothing is added: the branch is already taken, so
        // the daily reward doesn't step in.
        if (auto evening = EveningTime(now))
            list.push_back({"local_notification_4", s.wotdRewardToday, "WOTD1", *evening});
    } else if (s.wotdDay >= 2 && s.wotdComplete) {
        list.push_back({"local_notification_4", s.wotdRewardTomorrow, "WOTD2", NextDayTime(now)});
    } else if (s.currentChapter <= s.chapterCount) {
        list.push_back({"local_notification_daily_reward", {}, "DailyReward", after(kDay)});
    }
    return list;
}

// Sorts a tap by its custom data after trimming blanks. Missing or blank data and text wrapped in
// braces are reported by name only; other text, such as "WOTD1", travels with the event as its
// data.
LocalNotifications::ClickEvent
LocalNotifications::ClassifyClick(const std::optional<std::string>& customData) {
    std::string data = Trim(customData.value_or(""));
    if (data.empty()) return {"NotificationNoData", std::nullopt};
    if (data.front() == '{' && data.back() == '}') return {"NotificationJSON", std::nullopt};
    return {"Notification", data};
}

// ---- Lifecycle ----

void LocalNotifications::Start() {
    Singleton<LocalNotifications>::Start();
    // Loaded before the coroutine starts, since the permission step dereferences the record.
    data = GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), GameSaveKey, true);
    StartCoroutine(StartCR());
}

engine::Routine LocalNotifications::StartCR() {
    NotificationAssistant::RegisterChannel(ChannelId, "Default Channel", "This is the default channel");
    // InternalAnalytics answers "1.0" until its own Start has loaded the record, and that would
    // skip the popup for a new player. The version is therefore read a frame later.
    co_await engine::NextFrame{};
    // Runs alongside the permission step, so a long wait for the popup doesn't hold up the click
    // report.
    StartCoroutine(CheckWasNotificationClicked(true));
    engine::Debug::Log("LN StartCR1");
    InternalAnalytics* launches = InternalAnalytics::Find();
    // Without the statistics the fallback "1.0" is below 1.3, so the permission step goes straight
    // to registering.
    std::string firstVersion = launches ? launches->GetFirstLaunchVersion() : std::string("1.0");
    if (DecidePermissionStep(firstVersion, *data) == PermissionStep::Popup) {
        engine::Debug::Log("LN StartCR4");
        co_await PopupCR();
    } else {
        engine::Debug::Log(data->hasCalledRegister || VersionLess(firstVersion, "1.3") ? "LN StartCR2"
                                                                                       : "LN StartCR3");
        RegisterForNotifications();
    }
}

// Polls every 0.1 seconds with no time limit, so the popup waits as long as CanShowPopup refuses.
engine::Routine LocalNotifications::PopupCR() {
    const engine::WaitForSeconds step(0.1f);
    while (!CanShowPopup())
        co_await step;
    ShowPopup();
}

engine::Routine LocalNotifications::RegisterLaterCR(float seconds) {
    const engine::WaitForSeconds wait(seconds);
    co_await wait;
    RegisterForNotifications();
}

// The reminders are rebuilt from fresh state each time focus is lost, and the cancel on return
// keeps earlier ones from piling up beside them.
void LocalNotifications::OnApplicationFocus(bool focused) {
    if (!focused) {
        ScheduleNotifications();
        return;
    }
    CancelAllScheduled();
    StartCoroutine(CheckWasNotificationClicked(false));
}

void LocalNotifications::Save() {
    GameSaveObjectExtensions::Save(data, false);
}

// ---- Permission ----

void LocalNotifications::ShowPopup() {
    // Counted and saved before the popup appears, so a showing counts even if the app is closed
    // without an answer.
    data->popupCount += 1;
    Progress* progress = Progress::Find();
    // Stores the chapter after the current one; without Progress the current chapter is taken as
    // 1, giving 2.
    data->chapter = (progress ? progress->GetCurrentChapter() : 1) + 1;
    Save();
    std::string message = "<size=60>" + StringTable::Get("notification_popup_title").value_or("") +
                          "</size>\n\n" + StringTable::Get("notification_popup_msg1").value_or("");
    // The answer may come after this component is gone, so the callback holds a reference it can
    // test instead of a bare this.
    engine::Ref<LocalNotifications> self(this);
    // Background alpha 1: opaque.
    PopupAssistant::ShowBasicPopup(message, 1.0f, 2, false, 1.6f, 40,
                                   [self](PopupAssistant::BasicPopupResult result) {
                                       LocalNotifications* manager = self.Get();
                                       if (!manager) return;
                                       bool ok = result == PopupAssistant::BasicPopupResult::Ok;
                                       // Only an accepted popup leads on to the permission
                                       // request, after half a second. A declined one leaves
                                       // hasCalledRegister unset, so a later start can ask again.
                                       if (ok) manager->StartCoroutine(manager->RegisterLaterCR(0.5f));
                                       Analytics::NotificationsPopup(ok, manager->data->popupCount);
                                   });
}

// The system is asked only if the permission isn't granted yet. The flags are set without waiting
// for the player's reply, so hasCalledRegister means that this step was reached, not that
// permission was given. From then on later starts skip the popup.
void LocalNotifications::RegisterForNotifications() {
    platform::OsServices* os = platform::OsServices::Instance();
    const char* permission = Common::MobileNotifications::Permission;
    if (os && os->CheckPermission(permission) != platform::PermissionStatus::Granted)
        os->RequestPermission(permission, {});
    registered = true;
    data->hasCalledRegister = true;
    Save();
}

// ---- Scheduling ----

void LocalNotifications::ScheduleNotification(const engine::DateTime& when, const std::string& message,
                                              const std::string& customData) {
    // Times that don't count as ahead are dropped here, which covers stored entries that have
    // expired as well as built reminders.
    if (!NotificationAssistant::IsAhead(when, engine::DateTime::Now())) return;
    NotificationAssistant::ScheduleNotification(when, StringTable::Get("title").value_or(""), message,
                                                ChannelId, customData);
}

void LocalNotifications::ScheduleNotification(double delayInSeconds, const std::string& message,
                                              const std::string& customData) {
    ScheduleNotification(engine::DateTime::Now().AddSeconds(delayInSeconds), message, customData);
}

// Each source that can't be found leaves its fields at the State defaults, so the reminders can be
// built even when some systems are absent.
LocalNotifications::State LocalNotifications::ReadState() const {
    State s;
    if (Currency* currency = Currency::Find()) {
        s.tokens = currency->tokens();
        s.freeTokenThreshold = currency->GetFreeTokenThreshold();
        s.freeTokenWait = currency->GetFreeTokenWait();
        s.secondsToNextToken = currency->GetTokenWaitSeconds();
    }
    if (HSX* support = HSX::Instance()) s.unreadSupportMessages = support->UnreadMessageCount();
    if (Economy* economy = Economy::Find()) s.comeBackCoinReward = economy->GetComeBackCoinReward();
    if (Progress* progress = Progress::Find()) {
        s.splitWordChapter = progress->GetCurrentChapterSH();
        s.currentChapter = progress->GetCurrentChapter();
    }
    if (Map* map = Map::Find()) s.chapterCount = map->GetChapterCount();
    if (WOTD* wotd = WOTD::Find()) {
        s.wotdDay = wotd->GetCurrentDay();
        s.wotdComplete = wotd->IsComplete();
        s.wotdRewardToday = wotd->GetRewardForToday();
        s.wotdRewardTomorrow = wotd->GetRewardForTomorrow();
    }
    if (StickerCollection* album = StickerCollection::Find())
        s.stickerGroupsWaiting = album->GetNumStickerGroupsWithRewardNotReceived();
    s.puzzleOpenedReminder = CanSchedulePuzzleOpenedNotification();
    return s;
}

// Two sources feed the schedule: the entries NotificationAssistant passes to the callback, and the
// reminders built from the current state. Both go through the same time check.
void LocalNotifications::ScheduleNotifications() {
    NotificationAssistant::ForEachScheduleInfo(
        [this](const engine::DateTime& when, const std::string& message, const std::string& customData) {
            ScheduleNotification(when, message, customData);
        });
    for (const Reminder& r : BuildReminders(config_, ReadState(), engine::DateTime::Now())) {
        std::optional<std::string> text =
            r.argument ? StringTable::Get(r.textId, *r.argument) : StringTable::Get(r.textId);
        ScheduleNotification(r.when, text.value_or(""), r.customData);
    }
}

void LocalNotifications::CancelAllScheduled() {
    NotificationAssistant::CancelAllScheduled();
}

// True when the player has finished what is open in the current chapter and can't yet pay for the
// next puzzle. A missing system, a completed game or a chapter with only its boss left answers
// false.
bool LocalNotifications::CanSchedulePuzzleOpenedNotification() const {
    Progress* progress = Progress::Find();
    Map* map = Map::Find();
    Economy* economy = Economy::Find();
    Currency* currency = Currency::Find();
    if (!progress || !map || !economy || !currency) return false;
    if (progress->AreAllChaptersComplete()) return false;
    int chapter = progress->GetCurrentChapter();
    if (progress->IsCompletedChapterExceptBoss(chapter)) return false;
    std::vector<int> puzzles;
    map->GetPuzzleNumbersInChapterNumber(chapter, puzzles);
    // A single unlocked but unfinished puzzle is enough to refuse, because there is still
    // something to play.
    for (int number : puzzles)
        if (progress->IsUnlockedPuzzle(number) && !progress->IsCompletedPuzzle(number)) return false;
    int cheapest = map->GetCheapestTokenLockedPuzzleInCurrentChapter();
    if (cheapest == 0) return false;
    // Holdings below 10 are treated as 10. With 4 tokens a cost of 12 qualifies and a cost of 10
    // doesn't; with 15 tokens a cost of 12 doesn't either.
    return economy->GetPuzzleTokenCost(cheapest) > std::max(currency->tokens(), 10);
}

// ---- Opening from a reminder ----

engine::Routine LocalNotifications::CheckWasNotificationClicked(bool startup) {
    const engine::WaitUntil module([] { return Common::MobileNotifications::Instance() != nullptr; });
    co_await module;
    const engine::WaitUntil analytics([] { return Analytics::InstanceExists(); });
    co_await analytics;
    const engine::WaitUntil platformWrapper([] { return Common::FrbsAnalytics::Instance() != nullptr; });
    co_await platformWrapper;
    // Events sent before the platform's wrapper is ready are dropped: on a cold start it may still be
    // starting, so give it a while (the game's own event goes out either way).
    const double deadline = engine::Time::RealtimeSinceStartup() + MaxAnalyticsWait;
    const engine::WaitUntil ready([deadline] {
        // Looked up again on each poll, so a wrapper that disappears during the wait ends it
        // instead of leaving a stale pointer.
        Common::FrbsAnalytics* wrapper = Common::FrbsAnalytics::Instance();
        return !wrapper || wrapper->IsInitialised() || engine::Time::RealtimeSinceStartup() >= deadline;
    });
    co_await ready;

    // Fetched again because the module found by the first wait may be gone after the later ones.
    Common::MobileNotifications* module_ = Common::MobileNotifications::Instance();
    if (!module_) co_return;
    std::optional<std::string> customData;
    int id = 0;
    if (!module_->WasNotificationClicked(customData, &id)) co_return;
    // The start-up check and a focus check can both see the same tap. The insert succeeds only for
    // an id not yet in the set, so the second check ends here.
    if (!reported.insert(id).second) co_return;
    ClickEvent event = ClassifyClick(customData);

    if (Common::FrbsAnalytics* wrapper = Common::FrbsAnalytics::Instance()) {
        // Cleared first so that parameters left from another event aren't sent with this one; the
        // game's own analytics gets the same treatment below.
        wrapper->ClearParameters();
        if (event.data) wrapper->AddParameter("Data", *event.data, true);
        wrapper->AddParameter("Startup", startup ? "true" : "false", true);
        wrapper->LogEventWithParameters(event.name);
    }
    Analytics::ClearParams();
    if (event.data) Analytics::AddParam("Data", *event.data);
    Analytics::AddParam("Startup", startup);
    Analytics::LogEvent(event.name);
}
