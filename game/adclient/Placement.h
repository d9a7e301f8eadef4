#pragma once
// The game's handle on one ad unit of one format: preloads, shows and follows its state, driven by the
// game's calls on the main thread and by the SDK's events on its own threads. Each event changes the
// state, goes to the funnel reports and then to every listener of the format, on the main thread.
//
// State is atomic; the request id and a deferred show's parameters and predicate sit under the
// placement's mutex. No operation checks the state.
#include "adclient/AdFormat.h"
#include "adclient/ImpressionData.h"
#include "adclient/PlacementState.h"
#include "adclient/ShowParams.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class Placement : public std::enable_shared_from_this<Placement> {
public:
    using Predicate = std::function<bool()>;
    // The network of failures raised by the client itself.
    static constexpr const char* UnknownNetwork = "Unknown";

    Placement(::AdFormat format, std::string adUnitId);
    virtual ~Placement() = default;
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    virtual void Preload();
    // No parameters: built with nothing set.
    virtual void Show(std::optional<ShowParams> parameters = std::nullopt);
    // Shows now when ready; otherwise preloads and shows after the next successful load when the
    // predicate (none: always) then answers true, decided on the main thread.
    virtual void ShowAsync(std::optional<ShowParams> parameters, Predicate predicate);
    virtual void Dispose();
    virtual bool IsReady() = 0;

    // ---- Events (any thread) ----
    virtual void OnPlacementLoaded(const std::string& providerName, bool success, const std::string& message);
    virtual void OnPlacementShown(const std::string& entryPointId, const std::string& providerName,
                                  bool success, const std::string& message);
    virtual void OnPlacementDismissed(const std::string& entryPointId, const std::string& providerName);
    virtual void OnPlacementClicked(const std::string& entryPointId, const std::string& providerName);
    virtual void OnPlacementRewarded(const std::string& entryPointId, const std::string& providerName,
                                     const std::string& currency, int amount);
    virtual void OnPlacementImpressionRegistered(const std::string& entryPointId,
                                                 const std::string& providerName, const ImpressionData& data);
    virtual void OnPlacementExpanded(const std::string& entryPointId, const std::string& providerName);
    virtual void OnPlacementCollapsed(const std::string& entryPointId, const std::string& providerName);

    PlacementState State() const { return state_.load(); }
    bool IsLoading() const { return State() == PlacementState::Loading; }
    bool IsRequestingShow() const { return State() == PlacementState::RequestingShow; }
    bool IsShowing() const { return State() == PlacementState::Showing; }
    const std::string& AdUnitId() const { return adUnitId_; }
    ::AdFormat AdFormat() const { return format_; }

    // The funnel's id of the open request; "" when none.
    std::string RequestId() const;
    void RequestId(std::string id);
    // The open request's id, made by `make` when none is open.
    std::string EnsureRequestId(const std::function<std::string()>& make);

protected:
    virtual bool PreloadImpl() = 0;
    virtual bool ShowImpl(const ShowParams& parameters) = 0;
    virtual void DisposeImpl() = 0;
    void State(PlacementState state) { state_.store(state); }

    mutable std::mutex mutex_;

private:
    template <class Registry, class Call> void Tell(Registry& registry, Call call);

    const ::AdFormat format_;
    const std::string adUnitId_;
    std::atomic<PlacementState> state_{PlacementState::None};
    std::string requestId_;
    std::optional<ShowParams> _showAsyncParams;
    Predicate _playOnSuccessPredicate;
    bool showDeferred_ = false;
};
