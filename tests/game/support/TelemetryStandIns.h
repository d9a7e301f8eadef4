#pragma once
// The analytics platform's scripted stand-ins for one test: a core whose check passes (answered and
// settled before the test goes on), the event service, the engine's analytics and attribution, each
// recording; the wrappers' run state starts over and everything is put back at the end.
#include "telemetry/AF.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsRemoteConfig.h"

#include "platform/analytics/AnalyticsCore.h"
#include "platform/analytics/AnalyticsEventService.h"
#include "platform/analytics/EngineAnalyticsService.h"
#include "platform/analytics/ScriptedAnalyticsCore.h"
#include "platform/analytics/ScriptedAnalyticsEventService.h"
#include "platform/analytics/ScriptedEngineAnalyticsService.h"
#include "platform/attribution/AttributionService.h"
#include "platform/attribution/ScriptedAttributionService.h"

#include <chrono>
#include <memory>
#include <thread>

struct TelemetryStandIns {
    platform::ScriptedAnalyticsCore* core = nullptr;
    platform::ScriptedAnalyticsEventService* events = nullptr;
    platform::ScriptedEngineAnalyticsService* engineEvents = nullptr;
    platform::ScriptedAttributionService* attribution = nullptr;

    // `start`: run the platform's start-up hook now and wait for its answer.
    explicit TelemetryStandIns(platform::ScriptedAnalyticsCore::Script script = {}, bool start = true) {
        Common::Frbs::App::Reset();
        Common::FrbsRemoteConfig::ResetABTest();
        Common::AF::ResetConversion();
        auto ownedCore = std::make_unique<platform::ScriptedAnalyticsCore>(script);
        core = ownedCore.get();
        platform::AnalyticsCore::Install(std::move(ownedCore));
        auto ownedEvents = std::make_unique<platform::ScriptedAnalyticsEventService>();
        events = ownedEvents.get();
        platform::AnalyticsEventService::Install(std::move(ownedEvents));
        auto ownedEngine = std::make_unique<platform::ScriptedEngineAnalyticsService>();
        engineEvents = ownedEngine.get();
        platform::EngineAnalyticsService::Install(std::move(ownedEngine));
        auto ownedAttribution = std::make_unique<platform::ScriptedAttributionService>();
        attribution = ownedAttribution.get();
        platform::AttributionService::Install(std::move(ownedAttribution));
        if (start) Start();
    }
    ~TelemetryStandIns() {
        Settle();
        platform::AnalyticsCore::Install(nullptr);
        platform::AnalyticsEventService::Install(nullptr);
        platform::EngineAnalyticsService::Install(nullptr);
        platform::AttributionService::Install(nullptr);
        Common::Frbs::App::Reset();
        Common::FrbsRemoteConfig::ResetABTest();
        Common::AF::ResetConversion();
    }
    TelemetryStandIns(const TelemetryStandIns&) = delete;
    TelemetryStandIns& operator=(const TelemetryStandIns&) = delete;

    // A launch: the run's state starts over and the start-up hook runs.
    void Start() {
        Settle();
        Common::Frbs::App::Reset();
        Common::FrbsRemoteConfig::ResetABTest();
        Common::AF::ResetConversion();
        Common::Frbs::App::Initialise();
        Settle();
    }
    // Waits (up to a second) until every answer the core was asked for has arrived. A core that another
    // set of stand-ins replaced is gone: nothing to wait for.
    void Settle() const {
        if (platform::AnalyticsCore::Instance() != core) return;
        for (int i = 0; i < 1000 && !core->Idle(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};
