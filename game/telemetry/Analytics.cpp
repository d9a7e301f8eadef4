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

const std::vector<Analytics::LoggedEvent>& Analytics::LoggedEvents() {
    return logged;
}

void Analytics::ClearLoggedEvents() {
    logged.clear();
    params.clear();
}
