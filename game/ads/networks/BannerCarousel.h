#pragma once
// A banner rotation between networks, kept for its shape: it waits while banners must not show and then
// only waits, a frame at a time.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "engine/core/Routine.h"

#include <functional>
#include <string>

class BannerCarousel : public Singleton<BannerCarousel>, public IControlPanelDrawer {
public:
    enum class Position { Top = 0, Bottom = 1 };
    struct Network {
        bool enabled = true;
        float duration = 30;
    };
    struct Settings {
        Network adMob, amazonMobileAds, appLovin;
        struct Facebook : Network {
            std::string placement;
        } facebookAudienceNetwork;
    };
    struct InitObject {
        std::function<bool()> doNotShow;
    };

    std::function<void(InitObject&)> initMethod;
    Position position = Position::Top;
    float interval = 1;
    Settings iOS, amazon, google;
    Settings* settings = nullptr;
    bool supress = false;
    std::function<bool()> doNotShowFunc;

    bool doNotShow() const { return !doNotShowFunc || supress || doNotShowFunc(); }
    void DisableAmazonMobileAds() { settings->amazonMobileAds.enabled = false; }
    void DisableAppLovin() { settings->appLovin.enabled = false; }
    void DisableAdMod() { settings->adMob.enabled = false; }
    void DisableFacebookAudienceNetwork() { settings->facebookAudienceNetwork.enabled = false; }
    void Supress(bool value) { supress = value; }

    void Awake() override {
        Singleton::Awake();
        settings = &google;
    }
    void Start() override;
    void Init() override {}
    // The debug page: whether banners are held back, the interval, each network's duration and switch,
    // and the suppression.
    void Draw(const engine::Rect& rect) override;

private:
    engine::Routine RunCR();
};
