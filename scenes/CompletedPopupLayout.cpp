#include "scenes/CompletedPopupLayout.h"

#include "scenes/SceneBuilding.h"

#include "puzzle/UIPuzzleCompletedPopup.h"

#include "engine/core/GameObject.h"

UIPuzzleCompletedPopup* CompletedPopupLayout::Build(engine::GameObject* parent) {
    engine::GameObject* root = scenes::FromTemplate("Popups/PuzzleCompletedPopup", parent);
    return root ? root->GetComponent<UIPuzzleCompletedPopup>() : nullptr;
}
