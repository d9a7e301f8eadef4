#pragma once
// The game's analytics events. Game code gathers parameters (ClearParams, AddParam) and logs an event by
// name; the name gets "all." in store installs and "dev." otherwise and goes to AnalyticsEventLogger's
// sinks. The facade also owns the game's named events, which log their share on the analytics platform
// (FrbsAnalytics) and the attribution service (AF), and sets the platform's user properties once at
// start. It is a manager of "Main"; the static calls work without it (tests, the boot scene).
#include "foundation/Singleton.h"
#include "online/CrossPromo.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <map>
#include <string>
#include <vector>

class AnalyticsEventLogger;

class Analytics : public Singleton<Analytics> {
public:
    // Only the names are sent; the numbers are the game's own.
    enum class EVENT {
        AskForReviewPopup = 0,
        ATT = 1,
        BonusPuzzles = 2,
        Facebook = 3,
        FirstLaunch = 4,
        MediatedAd = 5,
        Notifications = 6,
        Play = 8,
        PromptForUpdate = 9,
        PuzzleCompletedPopup = 10,
        SalePopup = 11,
        SignIn = 12,
        SignOut = 13,
        SocialShare = 14,
        PSIAwardPrize = 15,
        PSIOverlay = 16,
        PSIRedeem = 17,
        QuickStart = 20,
        UnlockPuzzlesPopup = 21,
        VCOfferPopup = 22,
        VideoAds = 23,
        Shardplay = 24
    };

    struct LoggedEvent {
        std::string name; // with its prefix
        std::map<std::string, std::string> parameters;
    };

    // Empties the parameters the next LogEvent sends.
    static void ClearParams();
    // A name is added once between two ClearParams; a second add of it is ignored with a warning.
    static void AddParam(const std::string& name, const std::string& value);
    static void AddParam(const std::string& name, const char* value) { AddParam(name, std::string(value)); }
    static void AddParam(const std::string& name, int value);
    static void AddParam(const std::string& name, bool value);
    // Logs the event with the parameters added since the last ClearParams (they stay afterwards).
    static void LogEvent(const std::string& name);
    static void LogEvent(EVENT event) { LogEvent(std::string(EventName(event))); }
    static const char* EventName(EVENT event);

    // ---- Puzzle play ----
    static void StartedChapter(int chapter);
    static void PuzzleCompleted(int chapter, int puzzleNumber);
    static void FinishedPuzzle(int puzzleNumber);
    static void ChapterCompleted(int chapter);
    static void FinishedChapter(int chapter);
    static void PuzzleCompletedSH(int /*chapter*/, int /*puzzleNumber*/) {}
    static void ChapterCompletedSH(int chapter);
    static void PuzzleReplayedToEnd(int puzzleNumber);
    static void PuzzleReplayedToEndSH(int puzzleNumber);
    static void ViewPuzzle();
    static void ReplayPuzzle(int puzzleNumber);
    static void ReplayPuzzleSH(int puzzleNumber);

    // ---- Cross-promotion, prompts ----
    // A cross-promotion button on the boot overlay was tapped: "MoreGames" with "boot" = the app.
    static void BootCrossPromo(CrossPromo::Game game);
    static void MoreGamesClick(const std::string& gameId, bool mainGame);
    static void NotificationsPopup(bool accept, int count);
    static void ATTPopup(bool accept, int count);

    // The very first launch of a store install.
    static void FirstLaunch();
    // The first-puzzle tutorial: "Play" with "tutorial" = "Begin", the step's name, or "End".
    static void StartedTutorial();
    static void TutorialStep(const std::string& stepName);
    static void FinishedTutorial();

    // "ClassicProgress" and "MixUpProgress" buckets of a 1-based chapter.
    static std::string ChapterBucket(int chapter);
    // "AverageDailyVideos": the average rounded half to even, then bucketed.
    static std::string DailyVideosBucket(double average);

    // What was logged this run, oldest first (at most the last 200 events).
    static const std::vector<LoggedEvent>& LoggedEvents();
    static void ClearLoggedEvents();

    std::string language; // lower-case game language, kept for reference

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Sets the platform's user properties once the platform's wrapper is ready.
    engine::Routine StartCR();
    static engine::Routine FirstLaunchVersionCR();

    engine::Ref<AnalyticsEventLogger> eventLogger;
    engine::EventToken videoToken = 0;
    bool subscribed = false;
    static inline std::vector<LoggedEvent> logged;
};
