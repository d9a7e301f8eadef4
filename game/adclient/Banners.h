/*
 * Keeps one process-wide registry of banner listeners and forwards static calls to it; placements
 * come from QAdsBannerPlacement.
 */
#pragma once
// The banner format's listeners and placements.
#include "adclient/IBannersListener.h"
#include "adclient/ListenerRegistry.h"

#include <memory>
#include <string>

class QAdsBannerPlacement;

namespace Ql::Ads {

class Banners {
public:
    static void AddListener(std::shared_ptr<IBannersListener> listener) {
        Listeners().Add(std::move(listener));
    }
    static void RemoveListener(const std::shared_ptr<IBannersListener>& listener) {
        Listeners().Remove(listener);
    }
    static void RemoveAllListeners() { Listeners().RemoveAll(); }
    static std::shared_ptr<const ListenerRegistry<IBannersListener>::List> GetListeners() {
        return Listeners().Snapshot();
    }
    static std::shared_ptr<QAdsBannerPlacement> GetOrCreateQAdsAdUnit(const std::string& adUnitId);

    // The registry is a function-local static, so it is built on first use, whichever call comes
    // first. The message goes to the registry for a listener added twice.
    static ListenerRegistry<IBannersListener>& Listeners() {
        static ListenerRegistry<IBannersListener> registry(
            "This listener has already been added to the Banners interface.");
        return registry;
    }
};

} // namespace Ql::Ads
