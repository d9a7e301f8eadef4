#pragma once
// The bridge's map from unique ad id to the placement's event listener. Read on the SDK's threads while
// the main thread makes and disposes placements: lookups hand out a copy that keeps the listener (and
// its placement) alive, and a removal only unregisters.
#include "adclient/QAdsPlacement.h"

#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

class QAdsAdManagementAux {
public:
    using ListenerPtr = std::shared_ptr<QAdsPlacement::QAdsEventListener>;

    // False (with an error line) for a null listener or an id already taken.
    static bool AddListener(const std::string& id, ListenerPtr listener);
    // Null when absent.
    static ListenerPtr GetListener(const std::string& id);
    static void RemoveListener(const std::string& id);
    static std::size_t Count();
    // Forgets every listener (tests).
    static void Clear();
};
