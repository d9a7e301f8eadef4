/*
 * Links the FacebookConnect manager to the sign-in buttons inside two popups, so it has to run
 * after both the managers and the popups are built.
 */
#include "scenes/OnlineViews.h"

#include "online/FacebookConnect.h"
#include "online/UIFacebookConnect.h"
#include "online/UIFacebookPopup.h"
#include "ui/UIPopups.h"
#include "ui/UISIWA.h"
#include "ui/UISettingsPopup.h"

#include "engine/core/GameObject.h"

namespace scenes {

namespace {

// A popup that is null, a path that is not found and a holder without the component all give null,
// so one missing popup leaves only its own button unset.
UIFacebookConnect* SignInButtonOf(engine::Component* popup, const char* path) {
    engine::GameObject* holder = popup ? popup->gameObject()->Find(path) : nullptr;
    return holder ? holder->GetComponent<UIFacebookConnect>() : nullptr;
}

} // namespace

void WireOnlineViews() {
    // The scene's objects have not woken yet: found, not asked for their Instance.
    auto* connect = engine::FindObjectOfType<FacebookConnect>(true);
    auto* popups = engine::FindObjectOfType<UIPopups>(true);
    if (!connect || !popups) return;
    UISettingsPopup* settings = popups->settingsPopup.Get();
    connect->ui1 = SignInButtonOf(settings, "Body/Content/FacebookConnect");
    connect->uiSiwa = settings ? settings->siwaUI : engine::Ref<UISIWA>();
    connect->ui2 = SignInButtonOf(popups->facebookPopup.Get(), "Body/Content/SignIn");
    // The popup and the manager share one button.
    if (UIFacebookPopup* popup = popups->facebookPopup.Get()) popup->facebookConnect = connect->ui2;
}

} // namespace scenes
