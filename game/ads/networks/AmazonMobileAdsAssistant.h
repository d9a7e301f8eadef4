#pragma once
// A single-network ad manager kept for its shape only: its start routine ends after a frame, and its
// debug page is empty.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class AmazonMobileAdsAssistant : public Singleton<AmazonMobileAdsAssistant>, public IControlPanelDrawer {
public:
    bool interstitial = false;
    static inline engine::Event<> onInterstitialLoaded;

    void Start() override {
        Singleton::Start();
        StartCoroutine(StartCR());
    }
    void Init() override {}
    void Draw(const engine::Rect&) override {}

private:
    static engine::Routine StartCR() { co_await engine::NextFrame(); }
    // Never started.
    static engine::Routine WaitCR() { co_await engine::WaitForSeconds(1.0f); }
};
