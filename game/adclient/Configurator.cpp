/*
 * Holds the ad client's settings in one process-wide state and passes changes on to QAdsSDK. A
 * start records the mediation name, hands the SDK a callback, and that callback posts the outcome
 * to the main thread, where the listener is looked up and called. Strings and the listener are
 * guarded by a mutex, while the logging switch is atomic. Calls into the SDK are made after the
 * lock is released.
 */
#include "adclient/Configurator.h"

#include "adclient/EventReport.h"
#include "adclient/QAdsSDK.h"
#include "adclient/QAdsUtils.h"
#include "adclient/QLAdsDebug.h"
#include "adclient/core/MainThreadDispatcher.h"

#include "engine/app/Application.h"

#include <atomic>
#include <mutex>

namespace {

// Takes the place of a missing listener, so the stored pointer is never null and the start's
// answer can call it unchecked.
class StubListener : public IConfiguratorListener {
public:
    void OnQadsInitialized(bool, const std::optional<std::string>&) override {}
};

// Read on the SDK's threads (request ids, impressions, funnel reports) and written on the main one.
struct State {
    // Guards userId, mediatorName and listener; loggingEnabled is atomic and is read without it.
    std::mutex mutex;
    std::atomic<bool> loggingEnabled{engine::Application::IsDevelopmentBuild()};
    std::string userId;
    std::optional<std::string> mediatorName;
    std::shared_ptr<IConfiguratorListener> listener = std::make_shared<StubListener>();
};
State& Get() {
    static State state;
    return state;
}

} // namespace

void Configurator::SetListener(std::shared_ptr<IConfiguratorListener> listener) {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    state.listener = listener ? std::move(listener) : std::make_shared<StubListener>();
}

// Returns a shared copy, so the listener stays alive through a call even if SetListener replaces
// it meanwhile, and it runs with no lock held.
std::shared_ptr<IConfiguratorListener> Configurator::Listener() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    return state.listener;
}

void Configurator::StartQAds(const InitParameters& parameters) {
    if (QAdsSDK::IsQAdsInitialized()) {
        QLAdsDebug::Log("QAds SDK has already been initialized - Mediation: " + MediatorName().value_or(""));
        return;
    }
    {
        // The inner block frees the mutex before the SDK starts. The mutex isn't recursive, so
        // code reached from the start that asks for MediatorName() or GetUserId() on this thread
        // would otherwise deadlock.
        State& state = Get();
        std::lock_guard lock(state.mutex);
        state.mediatorName = QAdsUtils::getMediationName(parameters.Mediation);
    }
    QAdsSDK::StartQAds(parameters, [](bool success, const std::string& error) {
        // The answer comes on the SDK's thread; the listener current at delivery hears it.
        std::optional<std::string> failure = success ? std::nullopt : std::optional<std::string>(error);
        // Captured by value because the lambda may outlive the SDK's callback and its error
        // string.
        MainThreadDispatcher::Invoke([success, failure] { Listener()->OnQadsInitialized(success, failure); },
                                     true);
    });
}

void Configurator::SetGDPRDataProtectionPolicy(const GDPRDataProtection& policy) {
    QAdsSDK::SetGDPRDataProtectionPolicy(policy);
}

bool Configurator::IsLoggingEnabled() {
    return Get().loggingEnabled.load();
}

void Configurator::SetLoggingEnabled(bool enabled) {
    Get().loggingEnabled.store(enabled);
    QAdsSDK::SetLoggingDebug(enabled);
}

std::string Configurator::GetUserId() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    return state.userId;
}

void Configurator::SetUserId(const std::string& userId) {
    {
        State& state = Get();
        std::lock_guard lock(state.mutex);
        state.userId = userId;
    }
    QAdsSDK::SetUserId(userId);
}

void Configurator::SetSegment(const std::optional<std::string>& segmentName,
                              const InitParameters::SegmentMap& segments) {
    QAdsSDK::SetSegment(segmentName, segments);
}

void Configurator::SetEngineSafeAreaParamEnabled(bool enabled) {
    QAdsSDK::SetEngineSafeAreaParam(enabled);
}

void Configurator::SetPopupOverlayParamEnabled(bool enabled) {
    QAdsSDK::SetPopupOverlayParam(enabled);
}

void Configurator::SetEventReportingEnabled(bool enabled) {
    EventReport::EventLogging(enabled);
}

void Configurator::ShowMediationDebugger() {
    QAdsSDK::ShowMediationDebugger();
}

std::optional<std::string> Configurator::MediatorName() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    return state.mediatorName;
}

// Puts back only the state kept here; nothing is sent to the SDK.
void Configurator::Reset() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    state.loggingEnabled.store(engine::Application::IsDevelopmentBuild());
    state.userId.clear();
    state.mediatorName.reset();
    state.listener = std::make_shared<StubListener>();
}
