#pragma once
// The crossword screen (template "Puzzle/PuzzleScreen"): the clue picture
// between the two hint buttons at the top, the word info under it, the grid in the middle and the letter
// pool at the bottom; the full-screen picture over everything. Build it under any canvas; the screen
// starts hidden and is shown with UIScreen::Show.
namespace engine {
class GameObject;
}
class UIPuzzle;

class PuzzleScreenLayout {
public:
    static UIPuzzle* Build(engine::GameObject* canvas);
};
