/*
 * Asks once at start for the condition that holds banners back, polls it in a coroutine, and draws
 * a debug page that edits the live settings. Awake has to run before Draw, since it sets the
 * settings pointer that the page writes through.
 */
#include "ads/networks/BannerCarousel.h"

#include "devtools/CP.h"

#include "engine/gui/Gui.h"

#include <utility>

void BannerCarousel::Start() {
    Singleton::Start();
    InitObject init;
    // Read only here, so initMethod must be assigned before Start. Without it no condition is
    // stored, doNotShow() stays true and RunCR never leaves its first loop.
    if (initMethod) initMethod(init);
    doNotShowFunc = init.doNotShow;
    StartCoroutine(RunCR());
}

engine::Routine BannerCarousel::RunCR() {
    co_await engine::WaitForSeconds(1.0f);
    while (doNotShow())
        co_await engine::NextFrame();
    while (true)
        co_await engine::NextFrame();
}

void BannerCarousel::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    auto tf = [](bool b) { return std::string(b ? "True" : "False"); };
    const auto half = CP::LO(0.49f, 0.04f), quarter = CP::LO(0.24f, 0.04f);
    Gui::BeginHorizontal();
    Gui::Label("Do not show: " + tf(doNotShow()), half);
    Gui::Label("Supress: " + tf(supress), half);
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    Gui::Label("Interval", quarter);
    interval = Gui::HorizontalSlider(interval, 0, 10, CP::LO(0.74f, 0.04f));
    Gui::EndHorizontal();
    // The pointers lead into the active settings, so the sliders and toggles below change them at
    // once, with no apply step.
    const std::pair<const char*, Network*> networks[] = {{"AdMob", &settings->adMob},
                                                         {"Amazon", &settings->amazonMobileAds},
                                                         {"AppLovin", &settings->appLovin},
                                                         {"Facebook", &settings->facebookAudienceNetwork}};
    for (const auto& [name, network] : networks) {
        Gui::BeginHorizontal();
        Gui::Label(name, quarter);
        network->duration = Gui::HorizontalSlider(network->duration, 1, 60, half);
        network->enabled = Gui::Toggle(network->enabled, "Enabled", quarter);
        Gui::EndHorizontal();
    }
    Gui::BeginHorizontal();
    // Only the button that would change the state can be pressed. The enabled flag applies to
    // whatever is drawn next, hence the reset to true at the end.
    Gui::Enabled(!supress);
    if (Gui::Button("Supress ON", half)) Supress(true);
    Gui::Enabled(supress);
    if (Gui::Button("Supress OFF", half)) Supress(false);
    Gui::Enabled(true);
    Gui::EndHorizontal();
}
