#pragma once
// The bridge's factories by platform name: "desktop" builds facades over the installed native ads
// service, "editor" the ones that do nothing; any other name has none. The running platform is
// "desktop" unless set.
#include "adclient/IQAdsInstanceFactory.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class QAdsInstanceFactories {
public:
    using Maker = std::function<std::shared_ptr<IQAdsInstanceFactory>()>;

    static void Register(const std::string& platform, Maker maker);
    static std::string RuntimePlatform();
    // The empty name stands for a platform that can't be told.
    static void RuntimePlatform(std::string platform);

    // The factory of the running platform, made once and then shared; null (with the error lines) when
    // there is none. A failure is not remembered: each caller that fails logs it.
    static std::shared_ptr<IQAdsInstanceFactory> Resolve();
    // Forgets the made factory (a platform switch in tests).
    static void Reset();

private:
    struct State;
    static State& Get();
};
