#include "scenes/SceneBuilding.h"

#include "ui/GameComponents.h"
#include "ui/Palette.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/SpriteManifest.h"

namespace scenes {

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
    return engine::SpriteManifest::Named(name);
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

engine::GameObject* FromTemplate(const std::string& path, engine::GameObject* parent) {
    GameComponents::Register();
    return engine::ObjectTemplate::Instantiate(path, parent);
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
