/*
 * Wraps the shared scene helpers in the calls that popup code builds with, so texts, images and
 * buttons come out with their colour, alignment or tap handler already set. Each building call
 * returns pointers into the tree it has just extended, for the caller to adjust further. Nothing
 * is kept between calls.
 */
#include "scenes/PopupsKit.h"

#include "scenes/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace PopupsKit {

engine::Color ColorOf(Palette::Rgba c) {
    return c.To<engine::Color>();
}

engine::Sprite SpriteNamed(const std::string& name) {
    return scenes::ArtSprite(name);
}

engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                            engine::Vector2 size) {
    return scenes::MakeRect(name, parent, position, size);
}

engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent) {
    return scenes::MakeFill(name, parent);
}

engine::Image* AddImage(engine::GameObject* object, const std::string& sprite, engine::Color color) {
    auto* image = object->AddComponent<engine::Image>();
    // An empty name skips the lookup and leaves the component's own default sprite.
    if (!sprite.empty()) image->sprite = scenes::ArtSprite(sprite);
    // Has to follow the sprite assignment, because the borders are read from the sprite now on the
    // image.
    image->type = image->sprite.HasBorder() ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
    image->color = color;
    return image;
}

engine::Text* AddText(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                      engine::Vector2 size, int fontSize, bool bold, engine::Color color,
                      engine::TextAnchor alignment) {
    auto* text = scenes::MakeText(name, parent, "", fontSize, bold, position, size);
    text->color = color;
    text->alignment = alignment;
    return text;
}

Button AddButton(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                 engine::Vector2 size, const std::string& sprite, std::function<void()> onClick) {
    Button out;
    out.button = scenes::MakeButton(name, parent, sprite, position, size, &out.label);
    out.rect = engine::RectTransform::Of(out.button->gameObject());
    // An empty std::function throws std::bad_function_call when invoked, so a button without an
    // action gets no subscription.
    if (onClick) out.button->onClick.Subscribe(std::move(onClick));
    return out;
}

} // namespace PopupsKit
