/*
 * Forwards each per-ad operation to one process-wide facade, built on first use by the factory
 * that QAdsInstanceFactories resolves. The facade sits in a function-local static under a mutex.
 * Each operation takes its own shared_ptr copy and calls the facade with that mutex released, so a
 * slow call doesn't hold up other ads and a Reset meanwhile can't destroy the facade in use.
 */
#include "adclient/QAdsAdManagement.h"

#include "adclient/QAdsInstanceFactories.h"
#include "adclient/QLAdsDebug.h"

#include <mutex>

namespace {
struct Built {
    std::mutex mutex;
    // Set before the build, so a failed build is remembered too: later calls get null without
    // another attempt until Reset.
    bool tried = false;
    std::shared_ptr<IQAdsAdFacade> facade;
};
Built& State() {
    static Built built;
    return built;
}
const char* const NoFacade = "QAdsSDK - Instance Factory failed to build the QAdsAdFacade, ";
} // namespace

// The build runs under the lock, so first callers on several threads wait and share one facade.
// The mutex isn't recursive: building a facade must not call back into this class.
std::shared_ptr<IQAdsAdFacade> QAdsAdManagement::qadsAdFacade() {
    Built& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.tried) {
        state.tried = true;
        if (auto factory = QAdsInstanceFactories::Resolve()) state.facade = factory->BuildQAdsAdFacade();
    }
    return state.facade;
}

// Drops the facade only. QAdsInstanceFactories keeps its made factory until its own Reset, so a
// platform switch needs both.
void QAdsAdManagement::Reset() {
    Built& state = State();
    std::lock_guard lock(state.mutex);
    state.tried = false;
    state.facade.reset();
}

void QAdsAdManagement::CreateAd(const std::string& id) {
    if (auto facade = qadsAdFacade())
        facade->CreateAd(id);
    else
        QLAdsDebug::LogError(std::string(NoFacade) + "couldn't create the ad!");
}

bool QAdsAdManagement::LoadAd(const std::string& id) {
    if (auto facade = qadsAdFacade()) return facade->LoadAd(id);
    QLAdsDebug::LogError(std::string(NoFacade) + "couldn't load the ad!");
    return false;
}

bool QAdsAdManagement::ShowAd(const std::string& id, const ShowParams& parameters) {
    auto facade = qadsAdFacade();
    if (!facade) {
        QLAdsDebug::LogError(std::string(NoFacade) + "couldn't show the ad!");
        return false;
    }
    // No map leaves the token unset, while a map with only empty values gives a token that is set
    // but has no entries. For example, {a: "1", b: ""} is sent as {a: "1"}.
    std::optional<IQAdsAdFacade::RewardToken> token;
    if (parameters.RewardTokenMap()) {
        token.emplace();
        for (const auto& [key, value] : *parameters.RewardTokenMap())
            if (!value.empty()) token->emplace(key, value);
    }
    return facade->ShowAd(id, parameters.EntryPoint(), token);
}

bool QAdsAdManagement::ShowBanner(const std::string& id, const ShowParams& parameters) {
    if (auto facade = qadsAdFacade())
        return facade->ShowBanner(id, parameters.EntryPoint(), parameters.BannerLayout());
    QLAdsDebug::LogError(std::string(NoFacade) + "couldn't show the ad!");
    return false;
}

bool QAdsAdManagement::HideBanner(const std::string& id) {
    if (auto facade = qadsAdFacade()) return facade->HideBanner(id);
    QLAdsDebug::LogError(std::string(NoFacade) + "couldn't hide the banner!");
    return false;
}

bool QAdsAdManagement::RemoveBanner(const std::string& id) {
    if (auto facade = qadsAdFacade()) return facade->RemoveBanner(id);
    QLAdsDebug::LogError(std::string(NoFacade) + "couldn't remove the banner!");
    return false;
}

void QAdsAdManagement::DestroyAd(const std::string& id) {
    if (auto facade = qadsAdFacade()) facade->DestroyAd(id);
}

// Without a facade the ad simply counts as not ready, and no error is logged.
bool QAdsAdManagement::IsReady(const std::string& id) {
    auto facade = qadsAdFacade();
    return facade && facade->IsReady(id);
}
