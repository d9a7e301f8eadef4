#pragma once
// The popups' and screens' builders over the shared scene helpers: images added to an object, texts in a
// colour and alignment, and buttons that report a tap. Sizes and positions are in canvas units of the
// 1080 x 1920 reference canvas.
#include "ui/Palette.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace PopupsKit {

engine::Color ColorOf(Palette::Rgba rgba);

// The art's sprite of that name, with its nine-slice borders.
engine::Sprite SpriteNamed(const std::string& name);

// A child rect at `position` (from the parent's centre) with `size`.
engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                            engine::Vector2 size);
// A child rect that fills its parent.
engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent);
// An image on the object; sliced when the sprite has borders.
engine::Image* AddImage(engine::GameObject* object, const std::string& sprite,
                        engine::Color color = engine::Color::White());
engine::Text* AddText(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                      engine::Vector2 size, int fontSize, bool bold, engine::Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

struct Button {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    engine::RectTransform* rect = nullptr;
};
// A raised button (sprite "button_primary" and the like) with a centred label; `onClick` is subscribed.
Button AddButton(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                 engine::Vector2 size, const std::string& sprite, std::function<void()> onClick);

} // namespace PopupsKit
