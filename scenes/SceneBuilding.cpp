/*
 * Gives scene code its two starting points, a tree from a template and a root canvas, the second
 * built on the first.
 */
#include "scenes/SceneBuilding.h"

#include "ui/GameComponents.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"

namespace scenes {

engine::GameObject* FromTemplate(const std::string& path, engine::GameObject* parent) {
    // Comes before Instantiate, so the game's component types are known when the template is read.
    GameComponents::Register();
    return engine::ObjectTemplate::Instantiate(path, parent);
}

engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* root = FromTemplate("Common/ScreenCanvas", nullptr);
    if (!root) { // logged; a bare canvas keeps the scene drawable
        root = engine::GameObject::Create(name);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
    }
    root->Name(name);
    // Relies on the Canvas sitting on the root itself, in the template as in the fallback.
    root->GetComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

} // namespace scenes
