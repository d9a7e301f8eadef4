/*
 * Creates eight objects for the scene being built, each with a single sign-in, cloud or sharing
 * manager. No links between them are set here.
 */
#include "scenes/OnlineManagers.h"

#include "online/FacebookAssistant.h"
#include "online/FacebookConnect.h"
#include "online/FacebookConnectAssistant.h"
#include "online/PlayFabAssistant.h"
#include "online/PlayFabPlayer.h"
#include "online/SIWA.h"
#include "online/SIWAAssistant.h"
#include "online/SocialShare.h"

#include "engine/core/GameObject.h"

namespace scenes {

void BuildOnlineManagers() {
    engine::GameObject::Create("PlayFabPlayer")->AddComponent<PlayFabPlayer>();
    engine::GameObject::Create("PlayFabAssistant")->AddComponent<PlayFabAssistant>();
    engine::GameObject::Create("FacebookAssistant")->AddComponent<FacebookAssistant>();
    engine::GameObject::Create("SIWAAssistant")->AddComponent<SIWAAssistant>();
    // The Apple sign-in module, driven only by its debug page.
    engine::GameObject::Create("SIWA")->AddComponent<Common::SIWA>();
    // WireOnlineViews looks this component up by type to give it its buttons, so it must exist by
    // then. Without it that function returns early and no button is linked.
    engine::GameObject::Create("FacebookConnect")->AddComponent<FacebookConnect>();
    engine::GameObject::Create("FacebookConnectAssistant")->AddComponent<FacebookConnectAssistant>();
    engine::GameObject::Create("SocialShare")->AddComponent<SocialShare>();
}

} // namespace scenes
