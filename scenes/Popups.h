#pragma once
// The popups of the main scene: the facade (PopupAssistant), the registry (UIPopups) and every popup,
// each laid out as the game shows it (dimmed background that closes it, a card that pops, its buttons).
// The main scene's builder calls BuildPopups once, under its canvas and after the screens and the top
// bar, so popups draw over everything.
namespace engine {
class GameObject;
}
class UIPopups;

// Returns the registry with every popup set; the quick-start and consent popups record themselves.
UIPopups* BuildPopups(engine::GameObject* parent);
