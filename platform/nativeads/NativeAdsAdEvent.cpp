/*
 * Turns a stored ad event back into a call on its receiver. The kind picks the operation, and the
 * operation decides which fields are passed on; the rest are ignored. Name gives the same
 * operation as text, so both switches need a matching case when a kind is added.
 */
#include "platform/nativeads/NativeAdsAdEvent.h"

namespace platform {

// Makes one call on the current thread and passes the event's own strings, so the event has to
// live until the call returns.
void NativeAdsAdEvent::SendTo(NativeAdsAdEventCallback& callback) const {
    switch (kind) {
    case Kind::Loaded:
        return callback.onAdLoaded(id, network);
    // A failed load passes the error but no network, unlike a failed show, which passes both.
    case Kind::FailedToLoad:
        return callback.onAdFailedToLoad(id, error);
    case Kind::Shown:
        return callback.onAdShown(id, entryPoint, network);
    case Kind::ShowFailed:
        return callback.onAdShowFailed(id, entryPoint, network, error);
    case Kind::Clicked:
        return callback.onAdClicked(id, entryPoint, network);
    case Kind::Dismissed:
        return callback.onAdDismissed(id, entryPoint, network);
    case Kind::Impression:
        return callback.onAdImpressionRegistered(id, entryPoint, network, currency, revenue, adUnitId);
    case Kind::Rewarded:
        return callback.onAdRewarded(id, entryPoint, network, product, amount);
    case Kind::Expanded:
        return callback.onAdExpanded(id, entryPoint, network);
    case Kind::Collapsed:
        return callback.onAdCollapsed(id, entryPoint, network);
    }
}

const char* NativeAdsAdEvent::Name(Kind kind) {
    switch (kind) {
    case Kind::Loaded:
        return "onAdLoaded";
    case Kind::FailedToLoad:
        return "onAdFailedToLoad";
    case Kind::Shown:
        return "onAdShown";
    case Kind::ShowFailed:
        return "onAdShowFailed";
    case Kind::Clicked:
        return "onAdClicked";
    case Kind::Dismissed:
        return "onAdDismissed";
    case Kind::Impression:
        return "onAdImpressionRegistered";
    case Kind::Rewarded:
        return "onAdRewarded";
    case Kind::Expanded:
        return "onAdExpanded";
    case Kind::Collapsed:
        return "onAdCollapsed";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

} // namespace platform
