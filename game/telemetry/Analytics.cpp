#include "telemetry/Analytics.h"

#include "foundation/App.h"

#include "engine/core/Debug.h"

namespace {
constexpr std::size_t MaxLoggedEvents = 200;
}

void Analytics::ClearParams() {
    params.clear();
}

void Analytics::AddParam(const std::string& name, const std::string& value) {
    if (!params.emplace(name, value).second)
        engine::Debug::LogWarning("[Analytics] Parameter added twice: " + name);
}

void Analytics::AddParam(const std::string& name, int value) {
    AddParam(name, std::to_string(value));
}

void Analytics::AddParam(const std::string& name, bool value) {
    AddParam(name, std::string(value ? "True" : "False"));
}

void Analytics::LogEvent(const std::string& name) {
    LoggedEvent event{(App::IsLiveBuild() ? "all." : "dev.") + name, params};
    std::string line = "[Analytics] " + event.name;
    for (const auto& [key, value] : event.parameters)
        line += " " + key + "=" + value;
    engine::Debug::Log(line);
    if (logged.size() >= MaxLoggedEvents) logged.erase(logged.begin());
    logged.push_back(std::move(event));
}

void Analytics::BootCrossPromo(CrossPromo::Game game) {
    ClearParams();
    AddParam("boot", CrossPromo::GameName(game));
    LogEvent("MoreGames");
}

void Analytics::FirstLaunch() {
    ClearParams();
    LogEvent("FirstLaunch");
}

void Analytics::StartedTutorial() {
    TutorialStep("Begin");
}

void Analytics::TutorialStep(const std::string& stepName) {
    ClearParams();
    AddParam("tutorial", stepName);
    LogEvent("Play");
}

void Analytics::FinishedTutorial() {
    TutorialStep("End");
}

const std::vector<Analytics::LoggedEvent>& Analytics::LoggedEvents() {
    return logged;
}

void Analytics::ClearLoggedEvents() {
    logged.clear();
    params.clear();
}

const char* Analytics::EventName(EVENT event) {
    switch (event) {
    case EVENT::AskForReviewPopup:
        return "AskForReviewPopup";
    case EVENT::BonusPuzzles:
        return "BonusPuzzles";
    case EVENT::Play:
        return "Play";
    case EVENT::PuzzleCompletedPopup:
        return "PuzzleCompletedPopup";
    case EVENT::QuickStart:
        return "QuickStart";
    case EVENT::VideoAds:
        return "VideoAds";
    case EVENT::Shardplay:
        return "Shardplay";
    }
    return "Unknown";
}

// ---- Puzzle play ----

void Analytics::PuzzleCompleted(int chapter, int puzzleNumber) {
    ClearParams();
    AddParam("chapter", chapter);
    AddParam("puzzle", puzzleNumber);
    LogEvent("PuzzleCompleted");
}

void Analytics::ChapterCompleted(int chapter) {
    ClearParams();
    AddParam("chapter", chapter);
    LogEvent("ChapterCompleted");
}

void Analytics::PuzzleReplayedToEnd(int /*puzzleNumber*/) {
    ClearParams();
    AddParam("replay", "complete");
    LogEvent(EVENT::Play);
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
