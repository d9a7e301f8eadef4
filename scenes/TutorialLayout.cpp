#include "scenes/TutorialLayout.h"

#include "scenes/SceneBuilding.h"

#include "puzzle/Tutorial.h"
#include "puzzle/UITutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;

namespace scenes {

Tutorial* TutorialLayout::Build(GameObject* parent) {
    // The panel, its guide, text and per-language markers are the template; the manager is added here.
    GameObject* object = FromTemplate("Tutorial/TutorialPanel", parent);
    if (!object) { // logged; the tutorial runs without a panel
        object = GameObject::Create("Tutorial", parent);
        object->AddComponent<engine::RectTransform>()->Stretch();
    }
    auto* ui = object->GetComponent<UITutorial>();
    if (!ui) ui = object->AddComponent<UITutorial>();
    auto* tutorial = object->AddComponent<Tutorial>();
    tutorial->ui = engine::Ref<UITutorial>(ui);
    return tutorial;
}

} // namespace scenes
