#pragma once
// The puzzle-completed popup, laid out like the game's other popups (a dimmed background and a card that
// pops): the title, the clue picture in its frame over the rosette, the message line, the token and coin
// rewards side by side, the double-for-video question with its two buttons, and the main button
// ("collect", then "continue"). Hidden above the screen until shown.
namespace engine {
class GameObject;
}
class UIPuzzleCompletedPopup;

class CompletedPopupLayout {
public:
    static UIPuzzleCompletedPopup* Build(engine::GameObject* parent);
};
