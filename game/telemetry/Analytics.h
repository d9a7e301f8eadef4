#pragma once
// The game's analytics events. For now the events go to the engine log and to a list the tests and the
// debug page read; the analytics platform's sinks plug in with the telemetry feature. An event name is
// prefixed "all." in store installs and "dev." otherwise.
#include "online/CrossPromo.h"

#include <map>
#include <string>
#include <vector>

class Analytics {
public:
    enum class EVENT {
        AskForReviewPopup = 0,
        BonusPuzzles = 2,
        Play = 8,
        PuzzleCompletedPopup = 10,
        QuickStart = 20,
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
    // Logs the event with the parameters added since the last ClearParams.
    static void LogEvent(const std::string& name);
    static void LogEvent(EVENT event) { LogEvent(std::string(EventName(event))); }
    static const char* EventName(EVENT event);

    // ---- Puzzle play ----
    static void PuzzleCompleted(int chapter, int puzzleNumber);
    static void ChapterCompleted(int chapter);
    static void PuzzleReplayedToEnd(int puzzleNumber);
    static void ViewPuzzle();
    static void ReplayPuzzle(int puzzleNumber);

    // A cross-promotion button on the boot overlay was tapped: "MoreGames" with "boot" = the app.
    static void BootCrossPromo(CrossPromo::Game game);
    // The very first launch of a store install.
    static void FirstLaunch();
    // The first-puzzle tutorial: "Play" with "tutorial" = "Begin", the step's name, or "End".
    static void StartedTutorial();
    static void TutorialStep(const std::string& stepName);
    static void FinishedTutorial();

    // What was logged this run, oldest first (at most the last 200 events).
    static const std::vector<LoggedEvent>& LoggedEvents();
    static void ClearLoggedEvents();

private:
    static inline std::map<std::string, std::string> params;
    static inline std::vector<LoggedEvent> logged;
};
