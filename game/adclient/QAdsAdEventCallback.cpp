/*
 * Turns each native ad callback into one call on the listener that QAdsAdManagementAux holds for
 * the ad's id. Each override only names its event for the log and packs its arguments into a
 * lambda; Route looks the listener up, runs the lambda at once and catches what it throws. The
 * listener passes the event on to its placement, so the placement's own handling also runs inside
 * Route's try block. No state is kept here.
 */
#include "adclient/QAdsAdEventCallback.h"

#include "adclient/Configurator.h"
#include "adclient/QAdsAdManagementAux.h"
#include "adclient/QLAdsDebug.h"

#include <exception>

namespace {

using Listener = QAdsPlacement::QAdsEventListener;

// The local shared_ptr keeps the listener, and through it the placement, alive for the whole call,
// even if another thread unregisters the id meanwhile. The lambdas capture the callback's
// arguments by reference, which holds only because Route runs them before it returns; they must
// not be stored or queued.
void Route(const std::string& id, const char* event, const std::function<void(Listener&)>& call) {
    auto listener = QAdsAdManagementAux::GetListener(id);
    // Also reached by an event that comes in after DisposeImpl has unregistered the id.
    if (!listener) {
        QLAdsDebug::LogError(std::string("The ") + event +
                             " callback didn't find the placement to trigger the event.");
        return;
    }
    // Covers the building of arguments inside the lambda too, such as the ImpressionData of an
    // impression.
    try {
        call(*listener);
    } catch (const std::exception& ex) {
        QLAdsDebug::LogError(std::string("The ") + event + " callback failed: " + ex.what());
    } catch (...) {
        // Something not derived from std::exception was thrown, so there is no text to log.
        QLAdsDebug::LogError(std::string("The ") + event + " callback failed");
    }
}

} // namespace

void QAdsAdEventCallback::onAdLoaded(const std::string& id, const std::string& network) {
    Route(id, "ad load", [&](Listener& l) { l.OnAdLoaded(network); });
}

// Unlike a failed show, a failed load comes with no network, only the error.
void QAdsAdEventCallback::onAdFailedToLoad(const std::string& id, const std::string& error) {
    Route(id, "ad load failed", [&](Listener& l) { l.OnAdLoadFailed(error); });
}

void QAdsAdEventCallback::onAdShown(const std::string& id, const std::string& entryPoint,
                                    const std::string& network) {
    Route(id, "ad show", [&](Listener& l) { l.OnAdShown(entryPoint, network); });
}

void QAdsAdEventCallback::onAdShowFailed(const std::string& id, const std::string& entryPoint,
                                         const std::string& network, const std::string& error) {
    Route(id, "ad show failed", [&](Listener& l) { l.OnAdShowFailed(entryPoint, network, error); });
}

void QAdsAdEventCallback::onAdClicked(const std::string& id, const std::string& entryPoint,
                                      const std::string& network) {
    Route(id, "ad clicked", [&](Listener& l) { l.OnAdClicked(entryPoint, network); });
}

void QAdsAdEventCallback::onAdDismissed(const std::string& id, const std::string& entryPoint,
                                        const std::string& network) {
    Route(id, "ad dismissed", [&](Listener& l) { l.OnAdDismissed(entryPoint, network); });
}

void QAdsAdEventCallback::onAdImpressionRegistered(const std::string& id, const std::string& entryPoint,
                                                   const std::string& network, const std::string& currency,
                                                   std::optional<double> revenue,
                                                   const std::string& adUnitId) {
    Route(id, "ad impression registered", [&](Listener& l) {
        // ImpressionData takes the revenue before the currency, the reverse of the callback's
        // order. A missing revenue is passed on as missing, not as zero. The mediator's name is
        // read at the time of the event.
        l.OnAdImpressionRegistered(
            entryPoint, network,
            ImpressionData(revenue, currency, adUnitId, Configurator::MediatorName().value_or("")));
    });
}

void QAdsAdEventCallback::onAdRewarded(const std::string& id, const std::string& entryPoint,
                                       const std::string& network, const std::string& product,
                                       double amount) {
    // The amount stays a double up to the listener, which rounds it to the int the placement
    // takes.
    Route(id, "ad rewarded", [&](Listener& l) {
        l.OnAdRewarded(entryPoint, network, RewardInfo{product, amount});
    });
}

void QAdsAdEventCallback::onAdExpanded(const std::string& id, const std::string& entryPoint,
                                       const std::string& network) {
    Route(id, "ad expanded", [&](Listener& l) { l.OnAdExpanded(entryPoint, network); });
}

void QAdsAdEventCallback::onAdCollapsed(const std::string& id, const std::string& entryPoint,
                                        const std::string& network) {
    Route(id, "ad collapsed", [&](Listener& l) { l.OnAdCollapsed(entryPoint, network); });
}
