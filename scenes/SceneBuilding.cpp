#include "scenes/SceneBuilding.h"

#include "ui/Palette.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

#include <map>

namespace scenes {

namespace {

struct SpriteBorder {
    float left, bottom, right, top;
};

// Borders of the art's nine-slice sprites (assets/Sprites/sprites.json) that the scenes use.
const std::map<std::string, SpriteBorder>& Borders() {
    static const std::map<std::string, SpriteBorder> borders = {
        {"button_primary", {64, 71, 64, 72}}, {"button_secondary", {64, 71, 64, 72}},
        {"button_accent", {64, 71, 64, 72}},  {"button_disabled", {64, 71, 64, 72}},
        {"popup_panel", {92, 92, 92, 100}},
    };
    return borders;
}

} // namespace

engine::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                engine::Vector2 size) {
    auto* rt = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rt->AnchoredPosition(position);
    rt->SizeDelta(size);
    return rt;
}

engine::RectTransform* MakeFill(const std::string& name, engine::GameObject* parent) {
    auto* rt = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rt->Stretch();
    return rt;
}

engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    auto* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<engine::GraphicRaycaster>();
    return root;
}

engine::Sprite ArtSprite(const std::string& name) {
    engine::Sprite sprite(name);
    auto it = Borders().find(name);
    if (it != Borders().end()) {
        sprite.borderLeft = it->second.left;
        sprite.borderBottom = it->second.bottom;
        sprite.borderRight = it->second.right;
        sprite.borderTop = it->second.top;
    }
    return sprite;
}

engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                         engine::Vector2 position, engine::Vector2 size) {
    auto* image = MakeRect(name, parent, position, size)->gameObject()->AddComponent<engine::Image>();
    image->sprite = ArtSprite(sprite);
    if (image->sprite.HasBorder()) image->type = engine::Image::Type::Sliced;
    return image;
}

engine::Text* MakeText(const std::string& name, engine::GameObject* parent, const std::string& text,
                       int fontSize, bool bold, engine::Vector2 position, engine::Vector2 size) {
    auto* label = MakeRect(name, parent, position, size)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->font = bold ? BoldFont : RegularFont;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = Palette::textDark.To<engine::Color>();
    label->raycastTarget = false;
    // Long texts of other languages shrink before they wrap.
    label->bestFit = true;
    label->minSize = Palette::FontSize::small;
    label->maxSize = fontSize;
    return label;
}

engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                           engine::Vector2 position, engine::Vector2 size, engine::Text** label) {
    auto* image = MakeImage(name, parent, sprite, position, size);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // The label sits on the button's face, above its lip.
    auto* text = MakeText("Label", image->gameObject(), "", Palette::FontSize::button, true, {0, 6},
                          {size.x - 80, size.y - 40});
    text->color = Palette::textLight.To<engine::Color>();
    if (label) *label = text;
    return button;
}

} // namespace scenes
