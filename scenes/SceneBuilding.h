#pragma once
// Small helpers the scene builders share: rect objects, images with the art's sprites, texts in the
// game's type, and buttons made of a sprite and a label.
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Button;
}
struct Palette;

namespace scenes {

// The fonts the build copies beside the game (regular and bold DejaVu Sans).
inline constexpr const char* RegularFont = "Regular.ttf";
inline constexpr const char* BoldFont = "Bold.ttf";

// An object with a rect at `position` (from the parent's centre) of `size`.
engine::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                engine::Vector2 size);
// An object whose rect fills its parent.
engine::RectTransform* MakeFill(const std::string& name, engine::GameObject* parent);
// A root canvas over the screen, scaled from the 1080 x 1920 reference, with a raycaster.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder);
// The art's sprite by name, with its nine-slice border where it has one.
engine::Sprite ArtSprite(const std::string& name);
engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                         engine::Vector2 position, engine::Vector2 size);
engine::Text* MakeText(const std::string& name, engine::GameObject* parent, const std::string& text,
                       int fontSize, bool bold, engine::Vector2 position, engine::Vector2 size);
// A new tree from the object template at `path` (Resources/ObjectTemplate/<path>.json) under `parent`,
// with the game's components registered; null when the template can't be loaded (logged).
engine::GameObject* FromTemplate(const std::string& path, engine::GameObject* parent);
// A sprite button with a centred label; the label is the button object's child "Label".
engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                           engine::Vector2 position, engine::Vector2 size, engine::Text** label);

} // namespace scenes
