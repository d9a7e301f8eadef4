#pragma once
// The working variant of the older offer-wall wrapper, a thin layer over TJ: once it is given a consent
// state (checked at once and then every second of real time) it hands that consent to TJ, starts TJ's
// connect and counts as initialised when TJ is; from then on its operations are TJ's, and TJ's events
// are raised again as this generation's. Before that every operation answers false.
#include "ads/TJSystem.h"

#include "engine/core/Routine.h"

class CommonTJ2 : public TJSystem {
public:
    static constexpr float ConsentPollSeconds = 1.0f;

    void Awake() override;

    void SetUserConsent(std::optional<bool> consent,
                        std::optional<bool> subjectToGDPR = std::nullopt) override;
    bool RequestPlacement(const std::string& name, RequestCompletion completion) override;
    bool IsPlacementAvailable(const std::string& name) const override;
    bool ShowPlacement(const std::string& name, ShowCompletion completion) override;
    bool RequestCurrencyBalance(BalanceCompletion completion) override;
    bool SpendCurrency(int amount) override;
    bool ActionComplete(const std::string& action) override;
    void AddUserTag(const std::string& tag) override;
    void RemoveUserTag(const std::string& tag) override;
    void ClearUserTags() override;
    void Init(const TJManager::Config& config) override;
    using TJSystem::Init;

    bool isInitialised() const override;
    bool isRequestingPlacement() const override;
    bool isShowingPlacement() const override;
    bool isRequestingCurrencyBalance() const override;
    bool isSpendingCurrency() const override;
    std::string placementBeingRequested() const override;
    std::string placementBeingShown() const override;

private:
    engine::Routine ConnectCR();
    bool connecting = false;
    bool connected = false;
};
