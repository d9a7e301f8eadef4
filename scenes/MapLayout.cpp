#include "scenes/MapLayout.h"

#include "scenes/SceneBuilding.h"

#include "puzzle/UIMap.h"

#include "engine/core/GameObject.h"

namespace scenes {

UIMap* MapLayout::Build(engine::GameObject* parent) {
    engine::GameObject* root = FromTemplate("Map/Map", parent);
    return root ? root->GetComponent<UIMap>() : nullptr;
}

} // namespace scenes
