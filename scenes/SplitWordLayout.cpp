/*
 * Instantiates the split-word map and deactivates it at once, so it stays out of sight until other
 * code activates it.
 */
#include "scenes/SplitWordLayout.h"

#include "scenes/SceneBuilding.h"

#include "puzzle/UIMap2.h"

#include "engine/core/GameObject.h"

namespace scenes {

UIMap2* SplitWordLayout::BuildMap(engine::GameObject* parent) {
    engine::GameObject* root = FromTemplate("Map/Map2", parent);
    if (!root) return nullptr;
    root->SetActive(false);
    return root->GetComponent<UIMap2>();
}

} // namespace scenes
