/*
 * Accepts the SDK-wide calls and drops their arguments, keeping no state.
 */
#pragma once
// The SDK facade where no SDK runs: does nothing and never reports a start.
#include "adclient/IQAdsSdkFacade.h"

class EditorQAdsSdkFacade : public IQAdsSdkFacade {
public:
    void SetUserId(const std::string&) override {}
    void SetLoggingDebug(bool) override {}
    void SetEngineSafeAreaParam(bool) override {}
    void SetPopupOverlayParam(bool) override {}
    void SetSegment(const std::optional<std::string>&, const Segments&) override {}
    // Stays false even after StartMediation, so a check for a finished start never passes here.
    bool IsQAdsInitialized() override { return false; }
    void SetGDPRDataProtectionPolicy(const GDPRDataProtection&) override {}
    void SetDoNotSellDataProtectionPolicy(const DoNotSellDataProtection&) override {}
    // The callback is dropped without being called, neither for success nor for failure. Code that
    // waits for the start's answer gets none with this facade.
    void StartMediation(QAdsMediation, const std::optional<std::string>&, const IDataProtection&,
                        std::optional<bool>, int, const std::vector<std::string>&,
                        const std::vector<std::string>&, const std::optional<std::string>&, const Segments&,
                        StartCallback) override {}
    void SetTestMode(const std::vector<std::string>&) override {}
    void ShowMediationDebugger() override {}
};
