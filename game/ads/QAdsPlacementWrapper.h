#pragma once
// What the three ad-format wrappers share: one placement of one ad unit, its preload with a capped
// retry after a failed load (10 s, doubling to 5 min), and for the full-screen formats the show with
// its entry point and the events of its end. A blank ad unit id, or the placeholder "empty", means no
// placement: never ready, nothing shown.
#include "adclient/ImpressionData.h"
#include "adclient/Placement.h"

#include "engine/core/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Common::QADS {

class QAdsPlacementWrapper {
public:
    static constexpr double FirstRetrySeconds = 10;
    static constexpr double LongestRetrySeconds = 300;

    virtual ~QAdsPlacementWrapper() = default;
    QAdsPlacementWrapper(const QAdsPlacementWrapper&) = delete;
    QAdsPlacementWrapper& operator=(const QAdsPlacementWrapper&) = delete;

    // Ad unit ids that stand for none.
    static bool IsBlankAdUnit(const std::string& adUnitId);

    bool IsReady() const { return placement_ && placement_->IsReady(); }
    bool IsShowing() const { return placement_ && placement_->IsShowing(); }
    const std::shared_ptr<Placement>& placement() const { return placement_; }

    // Runs a retry that is due (the controller calls it every frame with the unscaled time).
    void Update(double now);
    // Seconds until the retry after the next failed load (tests).
    double RetryDelay() const { return retryDelay_; }

    // Raised for each impression: ad type, network, data.
    engine::Event<const std::string&, const std::string&, const ImpressionData&> ImpressionDataAvailable;
    // Full-screen formats: raised after each dismissal, and after each show that failed.
    engine::Event<const std::string&> Dismissed;
    engine::Event<const std::string&> ShowFailed;

    // Full-screen formats: shows with the entry point when ready.
    void Show(const std::string& entryPoint);
    void HandleDismissed(const std::string& entryPoint);
    void HandleImpressionDataAvailable(const std::string& adType, const std::string& network,
                                       const ImpressionData& data);

protected:
    QAdsPlacementWrapper(std::string logPrefix, std::string formatName)
        : logPrefix_(std::move(logPrefix)), formatName_(std::move(formatName)) {}

    // Listens to the format, then takes the ad unit's placement and preloads it (neither for a blank id).
    template <class W, class Listener, class Add, class Get>
    static std::shared_ptr<W> Made(std::shared_ptr<W> made, const std::string& adUnitId,
                                   std::shared_ptr<Listener>& listener, Add add, Get get) {
        QAdsPlacementWrapper& base = *made;
        if (IsBlankAdUnit(adUnitId)) {
            base.Adopt(adUnitId, nullptr);
            return made;
        }
        // Listening before the preload: a load that fails at once is heard too.
        listener = std::make_shared<Listener>(made);
        add(listener);
        base.Adopt(adUnitId, get(adUnitId));
        return made;
    }

    // Takes the placement (none for a blank id) and preloads it.
    void Adopt(const std::string& adUnitId, std::shared_ptr<Placement> placement);
    void Preload();
    void HandleLoaded(bool success);
    // A failed show ends the caller's show and loads again at once.
    void HandleShowFailed(const std::string& entryPoint);

    const std::string logPrefix_;
    const std::string formatName_;
    std::shared_ptr<Placement> placement_;

private:
    double retryDelay_ = FirstRetrySeconds;
    std::optional<double> retryAt_;
    bool retryPending_ = false;
};

} // namespace Common::QADS
