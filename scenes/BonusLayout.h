#pragma once
// The bonus puzzles' views from their object templates: the slots popup and the completed popup (placed
// with the other popups), and the found overlay over the crossword screen; each button reports its code
// to its popup.
namespace engine {
class GameObject;
}
class BonusPuzzles;
class UIBonusPuzzleCompletedPopup;
class UIBonusPuzzleFound;
class UIBonusPuzzlesPopup;

namespace scenes {

class BonusLayout {
public:
    static UIBonusPuzzlesPopup* SlotsPopup(engine::GameObject* parent);
    static UIBonusPuzzleCompletedPopup* CompletedPopup(engine::GameObject* parent);
    // The overlay filling `parent`, handed to the manager when there is one.
    static UIBonusPuzzleFound* FoundOverlay(engine::GameObject* parent, BonusPuzzles* bonus);
};

} // namespace scenes
