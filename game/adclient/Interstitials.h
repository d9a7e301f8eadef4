/*
 * Fronts a single listener registry shared by the whole process, and passes placement requests on
 * to QAdsPlacement.
 */
#pragma once
// The interstitial format's listeners and placements.
#include "adclient/IInterstitialsListener.h"
#include "adclient/ListenerRegistry.h"

#include <memory>
#include <string>

class QAdsPlacement;

namespace Ql::Ads {

class Interstitials {
public:
    static void AddListener(std::shared_ptr<IInterstitialsListener> listener) {
        Listeners().Add(std::move(listener));
    }
    static void RemoveListener(const std::shared_ptr<IInterstitialsListener>& listener) {
        Listeners().Remove(listener);
    }
    static void RemoveAllListeners() { Listeners().RemoveAll(); }
    // The returned list never changes; listeners added later appear only in a new snapshot.
    static std::shared_ptr<const ListenerRegistry<IInterstitialsListener>::List> GetListeners() {
        return Listeners().Snapshot();
    }
    static std::shared_ptr<QAdsPlacement> GetOrCreateQAdsAdUnit(const std::string& adUnitId);

    // Created on first use, which C++ makes thread-safe for a local static. It is public because
    // Placement passes the registry itself to its Tell helper.
    static ListenerRegistry<IInterstitialsListener>& Listeners() {
        static ListenerRegistry<IInterstitialsListener> registry(
            "This listener has already been added to the Interstitials interface.");
        return registry;
    }
};

} // namespace Ql::Ads
