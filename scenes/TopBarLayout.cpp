/*
 * Instantiates the top bar and subscribes the bar's own handlers to its buttons; a button
 * reference that is unset is skipped.
 */
#include "scenes/TopBarLayout.h"

#include "scenes/SceneBuilding.h"
#include "ui/UIMenuBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

UIMenuBar* TopBarLayout::Build(engine::GameObject* canvas) {
    engine::GameObject* root = scenes::FromTemplate("Home/TopBar", canvas);
    auto* bar = root ? root->GetComponent<UIMenuBar>() : nullptr;
    if (!bar) return nullptr;
    // The tap handlers capture this Ref instead of the bare pointer and test it on each tap, so
    // they call the bar only while the reference still holds.
    engine::Ref<UIMenuBar> ref(bar);
    auto answer = [ref](const engine::Ref<engine::Button>& button, void (UIMenuBar::*handler)()) {
        if (button)
            button->onClick.Subscribe([ref, handler] {
                if (ref) (ref.Get()->*handler)();
            });
    };
    answer(bar->modeButton, &UIMenuBar::OnModeButtonClick);
    answer(bar->homeButton, &UIMenuBar::OnHomeButtonClick);
    answer(bar->settingsButton, &UIMenuBar::OnSettingsButtonClick);
    answer(bar->tokensButton, &UIMenuBar::OnTokensButtonClick);
    answer(bar->coinsButton, &UIMenuBar::OnCoinsButtonClick);
    return bar;
}
