#include "scenes/SceneBuilding.h"

#include "ui/Palette.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Debug.h"
#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace scenes {

namespace {

// Every sprite's borders and pixel size, from the art's manifest (assets/Sprites/sprites.json), read once;
// without it sprites are drawn plain.
const std::map<std::string, engine::Sprite>& Manifest() {
    static const std::map<std::string, engine::Sprite> sprites = [] {
        std::map<std::string, engine::Sprite> out;
        auto path = engine::Folders::AssetsPath() / "Sprites" / "sprites.json";
        std::ifstream in(path);
        if (!in) {
            engine::Debug::LogWarning("[SceneBuilding] No sprite manifest at " + path.string());
            return out;
        }
        try {
            auto json = nlohmann::json::parse(in);
            for (auto& [name, entry] : json.at("sprites").items()) {
                engine::Sprite sprite(name);
                if (auto size = entry.find("size"); size != entry.end() && size->size() == 2)
                    sprite.pixelSize = {(*size)[0].get<float>(), (*size)[1].get<float>()};
                if (auto border = entry.find("border"); border != entry.end() && border->size() == 4) {
                    sprite.borderLeft = (*border)[0].get<float>();
                    sprite.borderBottom = (*border)[1].get<float>();
                    sprite.borderRight = (*border)[2].get<float>();
                    sprite.borderTop = (*border)[3].get<float>();
                }
                out[name] = sprite;
            }
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("[SceneBuilding] Sprite manifest unreadable: ") + e.what());
        }
        return out;
    }();
    return sprites;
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
    const auto& sprites = Manifest();
    auto it = sprites.find(name);
    return it == sprites.end() ? engine::Sprite(name) : it->second;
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
