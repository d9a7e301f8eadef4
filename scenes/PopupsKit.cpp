#include "scenes/PopupsKit.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Folders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <utility>

namespace PopupsKit {

namespace {

const std::map<std::string, engine::Sprite>& Manifest() {
    static const std::map<std::string, engine::Sprite> sprites = [] {
        std::map<std::string, engine::Sprite> out;
        auto path = engine::Folders::AssetsPath() / "Sprites" / "sprites.json";
        std::ifstream in(path);
        if (!in) {
            engine::Debug::LogWarning("[PopupsKit] No sprite manifest at " + path.string() +
                                      "; sprites drawn plain");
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
            engine::Debug::LogError(std::string("[PopupsKit] Sprite manifest unreadable: ") + e.what());
        }
        return out;
    }();
    return sprites;
}

} // namespace

engine::Color ColorOf(Palette::Rgba c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

engine::Sprite SpriteNamed(const std::string& name) {
    const auto& sprites = Manifest();
    auto it = sprites.find(name);
    return it == sprites.end() ? engine::Sprite(name) : it->second;
}

engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                            engine::Vector2 size) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* rt = object->AddComponent<engine::RectTransform>();
    rt->AnchoredPosition(position);
    rt->SizeDelta(size);
    return rt;
}

engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent) {
    auto* rt = Rect(name, parent, {0, 0}, {0, 0});
    rt->Stretch();
    return rt;
}

engine::Image* AddImage(engine::GameObject* object, const std::string& sprite, engine::Color color) {
    auto* image = object->AddComponent<engine::Image>();
    if (!sprite.empty()) image->sprite = SpriteNamed(sprite);
    image->type = image->sprite.HasBorder() ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
    image->color = color;
    return image;
}

engine::Text* AddText(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                      engine::Vector2 size, int fontSize, bool bold, engine::Color color,
                      engine::TextAnchor alignment) {
    auto* rt = Rect(name, parent, position, size);
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->font = bold ? "Bold.ttf" : "";
    text->color = color;
    text->alignment = alignment;
    text->raycastTarget = false;
    // Long texts in other languages shrink before they wrap out of their rect.
    text->bestFit = true;
    text->maxSize = fontSize;
    text->minSize = Palette::FontSize::small;
    return text;
}

Button AddButton(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                 engine::Vector2 size, const std::string& sprite, std::function<void()> onClick) {
    Button out;
    out.rect = Rect(name, parent, position, size);
    AddImage(out.rect->gameObject(), sprite);
    out.button = out.rect->gameObject()->AddComponent<engine::Button>();
    if (onClick) out.button->onClick.Subscribe(std::move(onClick));
    out.label = AddText("Label", out.rect->gameObject(), {0, 8}, {size.x - 60, size.y - 40},
                        Palette::FontSize::button, true, ColorOf(Palette::textLight));
    return out;
}

} // namespace PopupsKit
