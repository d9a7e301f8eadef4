/*
 * Static front of the format: the listener calls all work on one process-wide registry, while
 * placements come from the lookup shared through QAdsPlacement.
 */
#pragma once
// The rewarded-video format's listeners and placements.
#include "adclient/IRewardedVideosListener.h"
#include "adclient/ListenerRegistry.h"

#include <memory>
#include <string>

// A declaration is enough for the shared pointer returned below; the .cpp includes the full type.
class QAdsPlacement;

class RewardedVideos {
public:
    static void AddListener(std::shared_ptr<IRewardedVideosListener> listener) {
        Listeners().Add(std::move(listener));
    }
    static void RemoveListener(const std::shared_ptr<IRewardedVideosListener>& listener) {
        Listeners().Remove(listener);
    }
    static void RemoveAllListeners() { Listeners().RemoveAll(); }
    static std::shared_ptr<const ListenerRegistry<IRewardedVideosListener>::List> GetListeners() {
        return Listeners().Snapshot();
    }
    static std::shared_ptr<QAdsPlacement> GetOrCreateQAdsAdUnit(const std::string& adUnitId);

    static ListenerRegistry<IRewardedVideosListener>& Listeners() {
        // Built on the first call from anywhere, so listeners can be added during static
        // initialisation too.
        static ListenerRegistry<IRewardedVideosListener> registry(
            "The listener has already been added to the Rewarded Videos interface.");
        return registry;
    }
};
