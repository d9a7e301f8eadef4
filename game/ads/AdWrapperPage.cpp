// The ad facade's debug page: its flags, the banner suppression, and adverts shown on demand.
#include "adclient/Configurator.h"
#include "ads/AdWrapper.h"
#include "ads/QAdsGoogleCMP.h"
#include "devtools/CP.h"
#include "devtools/ControlPanel.h"

#include "engine/gui/Gui.h"

#include <cmath>

// Redraws the page from the live state, so each label and button follows the flags of the moment.
// The two show buttons are gated by the same tests that ShowInterstitial and ShowRewardedVideo
// repeat when called.
void AdWrapper::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    auto tf = [](bool b) { return std::string(b ? "True" : "False"); };
    auto hidePanel = [] {
        if (ControlPanel* panel = ControlPanel::Instance()) panel->Hide();
    };
    // The font follows the panel's height in whole units: a height of 1920 gives 24.96, cut to 24.
    Gui::FontSize(std::trunc(ControlPanel::LayoutSize().y * 0.013f));
    const auto third = CP::LO(0.33f, 0.05f);
    Gui::Label("IsInitialised=" + tf(IsInitialised()), third);
    // Leaves before the first horizontal group is opened, so no BeginHorizontal is left without
    // its end.
    if (!IsInitialised()) return;
    Gui::BeginHorizontal();
    Gui::Label("IsShowingBanner\n" + tf(IsShowingBanner()), third);
    Gui::Label("IsShowingInterstitial\n" + tf(IsShowingInterstitial()), third);
    Gui::Label("IsShowingRewardedVideo\n" + tf(IsShowingRewardedVideo()), third);
    Gui::EndHorizontal();
    Gui::Label("supressBanners\n" + tf(supressBanners()), third);
    Gui::BeginHorizontal();
    // The toggle writes the manual flag that Banners::Supress also sets; the label above shows the
    // combined result, which can be True with the toggle off.
    SupressBanners = Gui::Toggle(SupressBanners, "Supress banners", third);
    Gui::Enabled(CanShowInterstitial());
    if (Gui::Button("Show interstitial", third)) {
        hidePanel();
        // The empty callback is allowed: End tests it before calling. The panel is hidden first so
        // that it is not up during the advert.
        ShowInterstitial(0, {});
    }
    Gui::Enabled(CanShowRewardedVideo());
    if (Gui::Button("Show rewarded video", third)) {
        hidePanel();
        ShowRewardedVideo(0, {});
    }
    // The enabled state carries over to later controls, so it is put back before the mediation and
    // consent buttons, which do not depend on an advert being ready.
    Gui::Enabled(true);
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    if (Gui::Button("Show Mediation Debugger", CP::LO(0.49f, 0.05f))) {
        hidePanel();
        Configurator::ShowMediationDebugger();
    }
    if (Gui::Button("Show Consent Form", CP::LO(0.49f, 0.05f))) {
        hidePanel();
        if (QAdsGoogleCMP* cmp = QAdsGoogleCMP::Instance()) cmp->RequestConsentInfoAndMaybeShow();
    }
    Gui::EndHorizontal();
}
