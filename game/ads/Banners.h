#pragma once
// Banner suppression: installs in the ad facade the test that hides the banner whenever adverts may
// not show or something else is on screen, and lets the social sign-in suppress banners by hand.
#include "foundation/Singleton.h"
#include "foundation/save/GameConfigObject.h"

class Banners : public Singleton<Banners> {
public:
    static constexpr const char* RemoteKey = "banners";

    class Config : public GameConfigObject {
    public:
        bool doNotShow = false;
        template <class V> void Fields(V& v) { v("doNotShow", doNotShow); }
    };

    Config config;

    // The manual flag of the facade.
    static void Supress(bool value);
    // True while banners must stay hidden.
    bool SupressFunc() const;

    // After the facade's wake.
    int ExecutionOrder() const override { return 10; }
    void Start() override;
};
