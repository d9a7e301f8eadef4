/*
 * Turns game milestones into named events with parameters and sends them to up to three places:
 * the event logger, the attribution service and the analytics platform. Parameters sit in one
 * shared store, so a method clears it, adds its own and then logs; a skipped clear carries old
 * values into the next event. Each logged event is also kept in a bounded history. Platform calls
 * are skipped while it isn't ready, except for the user properties and first-launch version, which
 * wait for it in coroutines.
 */
#include "telemetry/Analytics.h"

#include "online/FacebookConnect.h"
#include "online/MoreGames.h"

#include "ads/AdWrapper.h"
#include "ads/VideoAdsThrottle.h"
#include "foundation/config/SegmentTesting.h"
#include "foundation/device/App.h"
#include "foundation/text/Localisation.h"
#include "puzzle/Progress.h"
#include "telemetry/AF.h"
#include "telemetry/AnalyticsEventLogger.h"
#include "telemetry/FrbsAnalytics.h"
#include "ui/UIPopup.h"
#include "ui/UISettingsPopup.h"

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"

#include <cmath>

namespace {

// Bounds the history, so a long session can't grow it without end.
constexpr std::size_t MaxLoggedEvents = 200;

// Null until the platform exists and has initialised. Callers test the result, so an event sent
// too early is dropped, not queued.
Common::FrbsAnalytics* ReadyPlatform() {
    Common::FrbsAnalytics* analytics = Common::FrbsAnalytics::Instance();
    return analytics && analytics->IsInitialised() ? analytics : nullptr;
}

Progress* FindProgress() {
    return Progress::Find();
}

SegmentTesting* FindSegments() {
    return SegmentTesting::Find();
}

// AF has its own gate and drops the event if it hasn't started.
void TrackRich(const std::string& name, const std::map<std::string, std::string>& values) {
    if (Common::AF* af = Common::AF::Instance()) af->TrackRichEvent(name, values);
}

// Capitalised for event parameters; the user properties in StartCR use lower case instead.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

const char* WeekdayName(engine::DayOfWeek day) {
    // Indexed by the enum's value, so the order from Sunday to Saturday must stay.
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    return names[static_cast<int>(day)];
}

} // namespace

namespace {

// Where the attempt began, then how it ended, as two events.
void SignInAttemptDone(bool success) {
    Analytics::ClearParams();
    // The popup open right now tells the origin: the settings popup gives "popup", and any other
    // popup or none gives "settings".
    bool fromPopup = dynamic_cast<UISettingsPopup*>(UIPopup::activePopup.Get()) != nullptr;
    Analytics::AddParam("origin", fromPopup ? "popup" : "settings");
    Analytics::LogEvent(Analytics::EVENT::Facebook);
    // Keeps "origin" out of the second event.
    Analytics::ClearParams();
    Analytics::AddParam("action", success ? "connect.success" : "connect.fail");
    Analytics::LogEvent(Analytics::EVENT::Facebook);
}

} // namespace

// ---- Lifecycle ----

void Analytics::Awake() {
    Singleton<Analytics>::Awake();
    eventLogger = gameObject()->GetComponent<AnalyticsEventLogger>();
    language = engine::Text::ToLowerInvariant(engine::ToString(Localisation::Language()));
}

void Analytics::Start() {
    Singleton<Analytics>::Start();
    // Main and sub game clicks are logged alike, as MoreGamesClick doesn't use the flag.
    MoreGames::onMainGameClick.Subscribe(this, [](const std::string& id) { MoreGamesClick(id, true); });
    MoreGames::onSubGameClick.Subscribe(this, [](const std::string& id) { MoreGamesClick(id, false); });
    FacebookConnect::onConnectAttemptDone.Subscribe(this, [](bool success) { SignInAttemptDone(success); });
    FacebookConnect::onDisconnectDone.Subscribe(this, [] {
        ClearParams();
        AddParam("action", "disconnect");
        LogEvent(EVENT::Facebook);
    });
    // This subscription is held by a token, which OnDestroy has to give back.
    videoToken = AdWrapper::OnDidShowRewardedVideoEvent.Subscribe([](bool completed) {
        ClearParams();
        AddParam("completed", completed);
        LogEvent(EVENT::VideoAds);
    });
    subscribed = true;
    StartCoroutine(StartCR());
}

void Analytics::OnDestroy() {
    // Start may never have run, and then there is no token to give back.
    if (subscribed) AdWrapper::OnDidShowRewardedVideoEvent.Unsubscribe(videoToken);
    subscribed = false;
    Singleton<Analytics>::OnDestroy();
}

// Sends a snapshot of the player's state as user properties, once per Start. Later progress isn't
// sent from here until the next Start.
engine::Routine Analytics::StartCR() {
    co_await engine::NextFrame();
    // Checks once a frame with no time limit, so without a working platform the routine just keeps
    // waiting.
    while (!ReadyPlatform())
        co_await engine::NextFrame();
    Common::FrbsAnalytics* platform = ReadyPlatform();
    Progress* progress = FindProgress();
    SegmentTesting* segments = FindSegments();
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    // Missing progress counts as not opened; the two "Finished" properties below treat it the same
    // way.
    platform->SetUserProperty("OpenedShardplay", flag(progress && progress->IsSHOpen()));
    // A player in none of the groups gets no property at all, rather than an empty one.
    if (segments) {
        if (segments->is1of2()) platform->SetUserProperty("Of2", "is1of2");
        if (segments->is2of2()) platform->SetUserProperty("Of2", "is2of2");
        if (segments->is1of3()) platform->SetUserProperty("Of3", "is1of3");
        if (segments->is2of3()) platform->SetUserProperty("Of3", "is2of3");
        if (segments->is3of3()) platform->SetUserProperty("Of3", "is3of3");
    }
    // Without progress both modes are reported as chapter 1, which falls into bucket "1".
    platform->SetUserProperty("ClassicProgress", ChapterBucket(progress ? progress->GetCurrentChapter() : 1));
    platform->SetUserProperty("MixUpProgress", ChapterBucket(progress ? progress->GetCurrentChapterSH() : 1));
    const VideoAdsThrottle* throttle = VideoAdsThrottle::Find();
    double average = throttle ? throttle->GetAverageVideosPerDay() : 0;
    platform->SetUserProperty("AverageDailyVideos", DailyVideosBucket(average));
    platform->SetUserProperty("GameLanguage", engine::ToString(Localisation::Language()));
    platform->SetUserProperty("FinishedClassic", flag(progress && progress->AreAllChaptersComplete()));
    platform->SetUserProperty("FinishedMixUp", flag(progress && progress->AreAllChaptersCompleteSH()));
}

// Upper bounds are inclusive: 4 gives "2-4", 5 gives "5-9" and 50 gives "50+". Zero and negative
// numbers fall into "1".
std::string Analytics::ChapterBucket(int chapter) {
    if (chapter <= 1) return "1";
    if (chapter <= 4) return "2-4";
    if (chapter <= 9) return "5-9";
    if (chapter <= 19) return "10-19";
    if (chapter <= 29) return "20-29";
    if (chapter <= 39) return "30-39";
    if (chapter <= 49) return "40-49";
    return "50+";
}

// Rounding comes before the bucket is chosen: 0.5 rounds to 0 and gives "0", 4.6 rounds to 5 and
// gives "5-9", and 9.5 rounds to 10 and gives "10-19". The halves rely on the default
// floating-point rounding mode.
std::string Analytics::DailyVideosBucket(double average) {
    // Halves go to the even neighbour: 2.5 is 2, 4.5 is 4, 5.5 is 6.
    const double rounded = std::nearbyint(average);
    if (rounded <= 0) return "0";
    if (rounded <= 4) return "1-4";
    if (rounded <= 9) return "5-9";
    if (rounded <= 19) return "10-19";
    return "20+";
}

// ---- Parameters and events ----

void Analytics::ClearParams() {
    AnalyticsEventLogger::ClearParams();
}

// The value stays in the shared store until ClearParams, since LogEvent doesn't clear it here.
void Analytics::AddParam(const std::string& name, const std::string& value) {
    AnalyticsEventLogger::AddParam(name, value);
}

void Analytics::AddParam(const std::string& name, int value) {
    AddParam(name, std::to_string(value));
}

void Analytics::AddParam(const std::string& name, bool value) {
    AddParam(name, std::string(TrueFalse(value)));
}

void Analytics::LogEvent(const std::string& name) {
    // The prefix keeps test traffic apart from players' events: "Play" becomes "all.Play" in a
    // live build and "dev.Play" in others. The record takes the parameters before the event goes
    // to the logger.
    LoggedEvent event{(App::IsLiveBuild() ? "all." : "dev.") + name, AnalyticsEventLogger::EventParams()};
    std::string line = "[Analytics] " + event.name;
    for (const auto& [key, value] : event.parameters)
        line += " " + key + "=" + value;
    engine::Debug::Log(line);
    AnalyticsEventLogger::Log(event.name);
    // Drops the oldest entry first, so the list holds the latest 200 events in order.
    if (logged.size() >= MaxLoggedEvents) logged.erase(logged.begin());
    logged.push_back(std::move(event));
}

const std::vector<Analytics::LoggedEvent>& Analytics::LoggedEvents() {
    return logged;
}

// Pending parameters go too, so the next event starts with none left over.
void Analytics::ClearLoggedEvents() {
    logged.clear();
    ClearParams();
}

// These names end up in the logged events, so changing one splits its statistics. Leaving out a
// default case lets a compiler that checks enum switches point out a value without a name.
const char* Analytics::EventName(EVENT event) {
    switch (event) {
    case EVENT::AskForReviewPopup:
        return "AskForReviewPopup";
    case EVENT::ATT:
        return "ATT";
    case EVENT::BonusPuzzles:
        return "BonusPuzzles";
    case EVENT::Facebook:
        return "Facebook";
    case EVENT::FirstLaunch:
        return "FirstLaunch";
    case EVENT::MediatedAd:
        return "MediatedAd";
    case EVENT::Notifications:
        return "Notifications";
    case EVENT::Play:
        return "Play";
    case EVENT::PromptForUpdate:
        return "PromptForUpdate";
    case EVENT::PuzzleCompletedPopup:
        return "PuzzleCompletedPopup";
    case EVENT::SalePopup:
        return "SalePopup";
    case EVENT::SignIn:
        return "SignIn";
    case EVENT::SignOut:
        return "SignOut";
    case EVENT::SocialShare:
        return "SocialShare";
    case EVENT::PSIAwardPrize:
        return "PSIAwardPrize";
    case EVENT::PSIOverlay:
        return "PSIOverlay";
    case EVENT::PSIRedeem:
        return "PSIRedeem";
    case EVENT::QuickStart:
        return "QuickStart";
    case EVENT::UnlockPuzzlesPopup:
        return "UnlockPuzzlesPopup";
    case EVENT::VCOfferPopup:
        return "VCOfferPopup";
    case EVENT::VideoAds:
        return "VideoAds";
    case EVENT::Shardplay:
        return "Shardplay";
    }
    return "Unknown";
}

// ---- Tutorial and first launch ----

void Analytics::StartedTutorial() {
    // Sends a "Play" of its own with chapter.begin=1, so starting the tutorial logs two "Play"
    // events.
    StartedChapter(1);
    // No clear: this "Play" carries "chapter.begin" too.
    AddParam("tutorial", "Begin");
    LogEvent(EVENT::Play);
    if (auto* platform = ReadyPlatform()) platform->LogEventTutorialBegin();
}

void Analytics::TutorialStep(const std::string& stepName) {
    ClearParams();
    AddParam("tutorial", stepName);
    LogEvent(EVENT::Play);
}

void Analytics::FinishedTutorial() {
    // The end is logged as an ordinary step named "End"; only the platform gets a separate
    // completion event.
    TutorialStep("End");
    if (auto* platform = ReadyPlatform()) platform->LogEventTutorialComplete();
}

void Analytics::FirstLaunch() {
    ClearParams();
    engine::DateTime now = engine::DateTime::Now();
    AddParam("day", WeekdayName(now.DayOfWeek()));
    AddParam("hour", now.Hour());
    AddParam("language", engine::ToString(engine::Application::SystemLanguage()));
    std::string installer = engine::Application::InstallerName();
    // A visible marker tells an unknown installer apart from a parameter that was lost.
    AddParam("installerName", installer.empty() ? std::string("[EMPTY]") : installer);
    AddParam("installMode", engine::ToString(engine::Application::InstallMode()));
    SegmentTesting* segments = FindSegments();
    // Without segment data the player is reported as "b".
    AddParam("a_or_b", segments && segments->isA() ? "a" : "b");
    if (segments) {
        // Gives the 1-based position of the first true test, or 0 when none is: only is2of3 being
        // true gives 2.
        auto firstOf = [&](std::initializer_list<bool> tests) {
            int k = 1;
            for (bool test : tests) {
                if (test) return k;
                ++k;
            }
            return 0;
        };
        const int of2 = firstOf({segments->is1of2(), segments->is2of2()});
        const int of3 = firstOf({segments->is1of3(), segments->is2of3(), segments->is3of3()});
        const int of4 =
            firstOf({segments->is1of4(), segments->is2of4(), segments->is3of4(), segments->is4of4()});
        const int of5 = firstOf({segments->is1of5(), segments->is2of5(), segments->is3of5(),
                                 segments->is4of5(), segments->is5of5()});
        // 0 means the player is in no group of that split, and the parameter is left out.
        if (of2) AddParam("of_2", of2);
        if (of3) AddParam("of_3", of3);
        if (of4) AddParam("of_4", of4);
        if (of5) AddParam("of_5", of5);
    }
    LogEvent(EVENT::FirstLaunch);
    // Hosted by whichever manager is there: the launch statistics call this from their start.
    if (Analytics::InstanceExists())
        Analytics::Instance()->StartCoroutine(FirstLaunchVersionCR());
    else if (auto* platform = Common::FrbsAnalytics::Instance())
        platform->StartCoroutine(FirstLaunchVersionCR());
}

// Goes out apart from the "FirstLaunch" event because the platform is often not ready that early.
engine::Routine Analytics::FirstLaunchVersionCR() {
    while (!ReadyPlatform())
        co_await engine::NextFrame();
    // Nothing suspends between the loop's last check and this call, so the platform is still
    // there.
    ReadyPlatform()->LogEvent("FirstLaunchVersion", "version", App::version());
}

// ---- Puzzle play ----

void Analytics::StartedChapter(int chapter) {
    ClearParams();
    AddParam("chapter.begin", chapter);
    LogEvent(EVENT::Play);
}

// The chapter isn't recorded; only the puzzle number is passed on.
void Analytics::PuzzleCompleted(int /*chapter*/, int puzzleNumber) {
    FinishedPuzzle(puzzleNumber);
}

// Only the attribution event carries the puzzle number; the logged "Play" and the platform's event
// merely count a completion.
void Analytics::FinishedPuzzle(int puzzleNumber) {
    ClearParams();
    AddParam("puzzle", "complete");
    LogEvent(EVENT::Play);
    TrackRich("FinishedPuzzle", {{"puzzle", std::to_string(puzzleNumber)}});
    if (auto* platform = ReadyPlatform()) {
        Progress* progress = FindProgress();
        const int total = progress ? progress->GetTotalNumCompletedPuzzles() : 0;
        // Compared for equality, so a milestone goes out only while the total is exactly 5 or 10;
        // at 6 nothing extra is sent. Missing progress gives 0 and no milestone.
        if (total == 5) platform->LogEvent("Completed5Puzzles");
        if (total == 10) platform->LogEvent("Completed10Puzzles");
        platform->LogEvent("FinishedPuzzle");
    }
}

// The end is logged before the next beginning: finishing chapter 3 gives chapter.end=3, then
// chapter.begin=4.
void Analytics::ChapterCompleted(int chapter) {
    FinishedChapter(chapter);
    StartedChapter(chapter + 1);
    Progress* progress = FindProgress();
    if (progress && progress->AreAllChaptersComplete()) {
        ClearParams();
        // Tells whether the other mode was finished first; ChapterCompletedSH does the same the
        // other way round.
        AddParam("sh.already.finished", progress->AreAllChaptersCompleteSH());
        LogEvent("ClassicFinished");
    }
}

void Analytics::FinishedChapter(int chapter) {
    ClearParams();
    AddParam("chapter.end", chapter);
    LogEvent(EVENT::Play);
    TrackRich("FinishedChapter", {{"chapter", std::to_string(chapter)}});
    Common::FrbsAnalytics* platform = ReadyPlatform();
    // Chapters 1, 3 and 5 also get an attribution event with the number in its name, on top of the
    // general one with a parameter.
    if (chapter == 5) TrackRich("FinishedChapter5", {});
    if (chapter == 3) TrackRich("FinishedChapter3", {});
    if (chapter == 1) {
        TrackRich("FinishedChapter1", {});
        if (platform) platform->LogEvent("BeatenFirstChapter");
    }
    // Only the platform's events are lost when it isn't ready; the logger and attribution calls
    // above have already been made.
    if (!platform) return;
    platform->LogEvent("FinishedChapter", "chapter", chapter);
    platform->LogEvent("CompletedChapter", "value", chapter);
    // The level reported is the one reached, so finishing chapter 3 reports level 4.
    platform->LogEventLevelUp(chapter + 1);
}

void Analytics::ChapterCompletedSH(int chapter) {
    ClearParams();
    AddParam("chapter.completed", chapter);
    LogEvent(EVENT::Shardplay);
    // This mode sends no attribution event and no level-up, and doesn't log the next chapter's
    // beginning.
    if (auto* platform = ReadyPlatform()) platform->LogEvent("FinishedChapterSH", "chapter", chapter);
    Progress* progress = FindProgress();
    if (progress && progress->AreAllChaptersCompleteSH()) {
        ClearParams();
        AddParam("classic.finished", progress->AreAllChaptersComplete());
        LogEvent("ShardplayFinished");
    }
}

// Replays use their own "replay" parameter, so they don't add to the first completions counted
// under "puzzle".
void Analytics::PuzzleReplayedToEnd(int /*puzzleNumber*/) {
    ClearParams();
    AddParam("replay", "complete");
    LogEvent(EVENT::Play);
}

// Same parameter as the classic replay; only the event name tells the modes apart.
void Analytics::PuzzleReplayedToEndSH(int /*puzzleNumber*/) {
    ClearParams();
    AddParam("replay", "complete");
    LogEvent(EVENT::Shardplay);
}

void Analytics::ViewPuzzle() {
    ClearParams();
    AddParam("puzzle", "view");
    LogEvent(EVENT::Play);
}

void Analytics::ReplayPuzzle(int /*puzzleNumber*/) {
    ClearParams();
    AddParam("replay", "begin");
    LogEvent(EVENT::Play);
}

void Analytics::ReplayPuzzleSH(int /*puzzleNumber*/) {
    ClearParams();
    AddParam("replay", "begin");
    LogEvent(EVENT::Shardplay);
}

// ---- Cross-promotion, prompts ----

void Analytics::BootCrossPromo(CrossPromo::Game game) {
    ClearParams();
    AddParam("boot", CrossPromo::GameName(game));
    LogEvent("MoreGames");
}

void Analytics::MoreGamesClick(const std::string& gameId, bool /*mainGame*/) {
    ClearParams();
    // Upper case makes ids that differ only in case count as one game.
    AddParam("game", engine::Text::ToUpperInvariant(gameId));
    LogEvent("MoreGames");
}

void Analytics::NotificationsPopup(bool accept, int count) {
    ClearParams();
    // The count is part of the parameter's name, so each showing is counted separately: accepting
    // the second gives popup2.accept=True.
    AddParam("popup" + std::to_string(count) + ".accept", accept);
    LogEvent(EVENT::Notifications);
}

// Uses the same numbered parameter names as NotificationsPopup, told apart by the event.
void Analytics::ATTPopup(bool accept, int count) {
    ClearParams();
    AddParam("popup" + std::to_string(count) + ".accept", accept);
    LogEvent(EVENT::ATT);
}
