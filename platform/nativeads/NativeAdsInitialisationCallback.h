#pragma once
// The native ads SDK's two answers to a start of mediation; called on one of the SDK's own threads.
#include <string>

namespace platform {

class NativeAdsInitialisationCallback {
public:
    virtual ~NativeAdsInitialisationCallback() = default;
    virtual void onInitialisationCompleted() = 0;
    virtual void onInitialisationFailed(const std::string& error) = 0;
};

} // namespace platform
