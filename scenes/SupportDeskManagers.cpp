/*
 * Creates two root objects, one for the desk and one for its attachments, and on each adds the
 * manager first and its control panel second.
 */
#include "scenes/SupportDeskManagers.h"

#include "online/HSX.h"
#include "online/HSXAttachment.h"
#include "online/HSXControlPanel.h"

#include "engine/core/GameObject.h"

namespace scenes {

void BuildSupportDeskManagers() {
    engine::GameObject* desk = engine::GameObject::Create("HSX");
    desk->AddComponent<HSX>();
    desk->AddComponent<HSXControlPanel>();
    engine::GameObject* attachments = engine::GameObject::Create("HSXAttachment");
    attachments->AddComponent<HSXAttachment>();
    attachments->AddComponent<HSXAttachmentControlPanel>();
}

} // namespace scenes
