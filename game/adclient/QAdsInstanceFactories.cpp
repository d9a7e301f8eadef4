/*
 * Picks a maker by the running platform's name and keeps the one factory it makes for all callers.
 * One mutex guards the makers, the name and the factory, but Resolve releases it to log and to run
 * a maker. Once a factory is made, a new platform name or a newly registered maker has no effect
 * until Reset.
 */
#include "adclient/QAdsInstanceFactories.h"

#include "adclient/DesktopQAdsInstanceFactory.h"
#include "adclient/EditorQAdsInstanceFactory.h"
#include "adclient/QLAdsDebug.h"

struct QAdsInstanceFactories::State {
    std::mutex mutex;
    std::map<std::string, Maker> makers{
        {"desktop", [] { return std::make_shared<DesktopQAdsInstanceFactory>(); }},
        {"editor", [] { return std::make_shared<EditorQAdsInstanceFactory>(); }},
    };
    std::string platform = "desktop";
    std::shared_ptr<IQAdsInstanceFactory> factory;
};

QAdsInstanceFactories::State& QAdsInstanceFactories::Get() {
    static State state;
    return state;
}

void QAdsInstanceFactories::Register(const std::string& platform, Maker maker) {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    // Replaces the maker already held under this name, built-in ones included.
    state.makers[platform] = std::move(maker);
}

std::string QAdsInstanceFactories::RuntimePlatform() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    return state.platform;
}

void QAdsInstanceFactories::RuntimePlatform(std::string platform) {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    state.platform = std::move(platform);
}

std::shared_ptr<IQAdsInstanceFactory> QAdsInstanceFactories::Resolve() {
    State& state = Get();
    std::unique_lock lock(state.mutex);
    if (state.factory) return state.factory;
    const std::string name = state.platform;
    if (name.empty()) {
        lock.unlock();
        QLAdsDebug::LogError("💣 💣 💣 💣Not able detect RuntimePlatform");
        QLAdsDebug::LogError("The typename for the QAds Facade is null - failed to build QAds Facade");
        return nullptr;
    }
    auto maker = state.makers.find(name);
    // Copied under the lock, so a Register on another thread can't replace the function while it
    // runs. An unknown name gives an empty Maker, caught below.
    Maker make = maker == state.makers.end() ? Maker() : maker->second;
    lock.unlock();
    QLAdsDebug::Log("The resolved typeName is :" + name);
    if (!make) {
        QLAdsDebug::LogError(
            "Typename wasn't null, but type couldn't be found - failed to build QAds Facade");
        return nullptr;
    }
    // Runs unlocked, so a maker may call back into this class without deadlock.
    std::shared_ptr<IQAdsInstanceFactory> made = make();
    lock.lock();
    // Two threads can both get here with a factory of their own. The first to take the lock stores
    // its one; the other's is dropped, and both return the stored one.
    if (!state.factory) state.factory = std::move(made);
    return state.factory;
}

void QAdsInstanceFactories::Reset() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    // Callers that already hold the factory keep it alive; only the next Resolve makes a new one.
    state.factory.reset();
}
