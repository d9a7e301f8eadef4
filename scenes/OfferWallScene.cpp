#include "scenes/OfferWallScene.h"

#include "ads/TJ.h"
#include "ads/TJPage.h"
#include "ads/TapjoyAssistant.h"
#include "ads/TapjoyController.h"

#include "engine/core/GameObject.h"

namespace scenes {

void BuildOfferWallManagers() {
    auto* wrapper = engine::GameObject::Create("TJ");
    wrapper->AddComponent<TJ>();
    wrapper->AddComponent<TJPage>();
    auto* assistant = engine::GameObject::Create("TapjoyAssistant")->AddComponent<TapjoyAssistant>();
    // The shop's wall and the first-time placement, asked for as long as they are not ready.
    assistant->AddPlacement(TapjoyController::OfferwallPlacement, 0, 1, 30);
    assistant->AddPlacement(TapjoyController::FirstTimePlacement, 0, 1, 30);
    engine::GameObject::Create("TapjoyController")->AddComponent<TapjoyController>();
}

} // namespace scenes
