#include "scenes/PuzzleScreenLayout.h"

#include "scenes/SceneBuilding.h"

#include "puzzle/UIPuzzle.h"

#include "engine/core/GameObject.h"

UIPuzzle* PuzzleScreenLayout::Build(engine::GameObject* canvas) {
    engine::GameObject* root = scenes::FromTemplate("Puzzle/PuzzleScreen", canvas);
    return root ? root->GetComponent<UIPuzzle>() : nullptr;
}
