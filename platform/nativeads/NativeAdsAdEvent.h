#pragma once
// One ad event of the native ads SDK as a value, so a stand-in can queue it and send it later.
#include "platform/nativeads/NativeAdsAdEventCallback.h"

#include <optional>
#include <string>

namespace platform {

struct NativeAdsAdEvent {
    enum class Kind {
        Loaded,
        FailedToLoad,
        Shown,
        ShowFailed,
        Clicked,
        Dismissed,
        Impression,
        Rewarded,
        Expanded,
        Collapsed
    };

    Kind kind = Kind::Loaded;
    std::string id;
    std::string entryPoint;
    std::string network;
    std::string error;
    std::string currency;
    std::optional<double> revenue;
    std::string adUnitId;
    std::string product;
    double amount = 0;

    // Calls the receiver's operation for this event.
    void SendTo(NativeAdsAdEventCallback& callback) const;
    static const char* Name(Kind kind);
};

} // namespace platform
