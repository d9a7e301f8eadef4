#include "telemetry/Analytics.h"

#include "foundation/App.h"

#include "engine/core/Debug.h"

namespace {
constexpr std::size_t kKept = 200;
} // namespace

void Analytics::ClearParams() {
    params.clear();
}

void Analytics::AddParam(const std::string& name, const std::string& value) {
    if (!params.emplace(name, value).second)
        engine::Debug::LogWarning("[Analytics] AddParam: " + name + " was added already");
}

void Analytics::AddParam(const std::string& name, int value) {
    AddParam(name, std::to_string(value));
}

void Analytics::AddParam(const std::string& name, bool value) {
    AddParam(name, std::string(value ? "True" : "False"));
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

void Analytics::LogEvent(const std::string& name) {
    if (logged.size() >= kKept) logged.erase(logged.begin());
    std::string prefixed = (App::IsLiveBuild() ? "all." : "dev.") + name;
    logged.push_back({prefixed, params});
    std::string text = "[Analytics] " + prefixed;
    for (const auto& [key, value] : params)
        text += " " + key + "=" + value;
    engine::Debug::Log(text);
}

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

void Analytics::BootCrossPromo(CrossPromo::Game game) {
    ClearParams();
    AddParam("boot", CrossPromo::GameName(game));
    LogEvent("MoreGames");
}

void Analytics::FirstLaunch() {
    ClearParams();
    LogEvent("FirstLaunch");
}
