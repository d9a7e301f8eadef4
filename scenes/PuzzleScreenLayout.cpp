/*
 * Instantiates the crossword screen, then the streak panel inside its "Body", and links the two,
 * as the panel is a template of its own. The result is null when the screen or its UIPuzzle is
 * missing.
 */
#include "scenes/PuzzleScreenLayout.h"

#include "scenes/SceneBuilding.h"

#include "economy/UIWOTD.h"
#include "puzzle/UIPuzzle.h"

#include "engine/core/GameObject.h"

UIPuzzle* PuzzleScreenLayout::Build(engine::GameObject* canvas) {
    engine::GameObject* root = scenes::FromTemplate("Puzzle/PuzzleScreen", canvas);
    UIPuzzle* puzzle = root ? root->GetComponent<UIPuzzle>() : nullptr;
    // The word of the day's streak panel sits under the clue picture.
    engine::GameObject* body = root ? root->Find("Body") : nullptr;
    if (engine::GameObject* panel = body ? scenes::FromTemplate("WOTD/WOTDPanel", body) : nullptr)
        if (puzzle) puzzle->wotd = engine::Ref<UIWOTD>(panel->GetComponent<UIWOTD>());
    return puzzle;
}
