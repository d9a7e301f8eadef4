#include "ui/BossStarParticles.h"

#include "puzzle/UIScreens.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIScreen.h"

void BossStarParticles::Start() {
    BaseSceneComponent::Start();
    UIScreen::onShowScreen.Subscribe(this, [this](UIScreen* screen, bool) { OnScreen(screen, true); });
    UIScreen::onHideScreen.Subscribe(this, [this](UIScreen* screen, bool) { OnScreen(screen, false); });
    // A home screen shown before this start (the root UI's first showing may come first) counts too.
    if (UIHomeScreen* home = UIScreens::FindHomeScreen(); home && home->visible()) OnScreen(home, true);
}

void BossStarParticles::OnScreen(UIScreen* screen, bool shown) {
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    if (!home || screen != home) return;
    if (engine::GameObject* r = root.Get()) r->SetActive(shown);
}
