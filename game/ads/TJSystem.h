#pragma once
// The older generation of the offer-wall wrapper: the same operations as TJ behind virtual calls, with
// this generation's own static events. The base answers false and does nothing; CommonTJ2 is the working
// variant, DummyTJ the inactive one. Nothing in the game hands this generation a consent state, so it
// never connects.
#include "ads/TJManager.h"
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>

class TJSystem : public BaseSceneComponent {
public:
    static constexpr int ConsentDenied = 0;
    static constexpr int ConsentGiven = 1;
    static constexpr int ConsentNotRequired = 2;

    using RequestCompletion = std::function<void(bool, const std::string&)>;
    using ShowCompletion = std::function<void(const std::string&)>;
    using BalanceCompletion = std::function<void(bool, const std::string&, int)>;

    static inline engine::Event<std::string> onPlacementBecameAvailable;
    static inline engine::Event<std::string> onPlacementClosed;
    static inline engine::Event<bool, std::string, int> onCurrencyBalanceReceived;
    static inline engine::Event<int> onCurrencyEarned;
    static inline engine::Event<bool> onCurrencySpent;

    TJManager::Config config;

    virtual void Init() { Init(config); }
    virtual void SetUserConsent(std::optional<bool>, std::optional<bool> = std::nullopt) {}
    virtual bool RequestPlacement(const std::string&, RequestCompletion) { return false; }
    virtual bool IsPlacementAvailable(const std::string&) const { return false; }
    virtual bool ShowPlacement(const std::string&, ShowCompletion) { return false; }
    virtual bool RequestCurrencyBalance(BalanceCompletion) { return false; }
    virtual bool SpendCurrency(int) { return false; }
    virtual bool ActionComplete(const std::string&) { return false; }
    virtual void AddUserTag(const std::string&) {}
    virtual void RemoveUserTag(const std::string&) {}
    virtual void ClearUserTags() {}
    virtual void Init(const TJManager::Config&) {}

    virtual bool isDummy() const { return false; }
    virtual bool isInitialised() const { return false; }
    virtual bool isRequestingPlacement() const { return false; }
    virtual bool isShowingPlacement() const { return false; }
    virtual bool isRequestingCurrencyBalance() const { return false; }
    virtual bool isSpendingCurrency() const { return false; }
    virtual std::string placementBeingRequested() const { return {}; }
    virtual std::string placementBeingShown() const { return {}; }
    std::optional<int> userConsent() const { return consent; }

protected:
    std::optional<int> consent;
};
