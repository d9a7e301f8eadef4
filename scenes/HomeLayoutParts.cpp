/*
 * Small factory functions that put together the rects, texts, buttons and badges of a layout.
 * Those that make a new object take its parent, while the others add components to an object the
 * caller already has, usually one made by Rect. Fill, AddImage and C simply forward to PopupsKit,
 * so both kits share one look.
 */
#include "scenes/HomeLayoutParts.h"

#include "foundation/UILocalisedText.h"
#include "scenes/PopupsKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {
constexpr const char* kBold = "Bold.ttf";
}

RectTransform* HomeLayoutParts::Rect(const std::string& name, GameObject* parent, Vector2 anchor,
                                     Vector2 position, Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    // Both anchor corners are the same point, so size is the rect's real size and doesn't follow
    // the parent's. With anchor {0.5, 1} and position {0, -300}, the centre lies 300 below the
    // middle of the parent's top edge.
    rt->Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rt;
}

engine::Color HomeLayoutParts::C(const Palette::Rgba& c) {
    return PopupsKit::ColorOf(c);
}

RectTransform* HomeLayoutParts::Fill(const std::string& name, GameObject* parent) {
    return PopupsKit::Fill(name, parent);
}

engine::Image* HomeLayoutParts::AddImage(GameObject* o, const char* sprite, engine::Color color) {
    return PopupsKit::AddImage(o, sprite, color);
}

engine::Text* HomeLayoutParts::AddText(GameObject* o, int size, engine::Color color, bool bold,
                                       engine::TextAnchor alignment) {
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = color;
    text->font = bold ? kBold : "";
    text->alignment = alignment;
    text->raycastTarget = false;
    // A long line runs on past the rect's sides instead of wrapping.
    text->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    return text;
}

UILocalisedText* HomeLayoutParts::AddLabel(GameObject* o, const std::string& id, int size,
                                           engine::Color color) {
    auto* text = o->AddComponent<UILocalisedText>();
    text->id = id;
    text->fontSize = size;
    text->color = color;
    text->font = kBold;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    // Translations differ in length, so the label shrinks to fit its rect, from size down to
    // FontSize::small; size should not be below that minimum.
    text->bestFit = true;
    text->minSize = Palette::FontSize::small;
    text->maxSize = size;
    return text;
}

engine::Button* HomeLayoutParts::AddButton(GameObject* o, const char* sprite, const char* glyph,
                                           Vector2 glyphSize) {
    AddImage(o, sprite);
    auto* button = o->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;
    if (glyph) {
        RectTransform* iconRt = Rect("Icon", o, {0.5f, 0.5f}, {0, 0}, glyphSize);
        auto* icon = AddImage(iconRt->gameObject(), glyph);
        // Simple scales the whole sprite to the rect rather than nine-slicing it.
        icon->type = engine::Image::Type::Simple;
        // The glyph ignores raycasts, leaving touches to the image on the button's own object.
        icon->raycastTarget = false;
    }
    return button;
}

GameObject* HomeLayoutParts::AddBadge(GameObject* parent, Vector2 position) {
    // The badge is centred on the parent's upper right corner, shifted by position. At {-12, -12}
    // its 60 units reach 42 inside the corner and 18 beyond it.
    RectTransform* rt = Rect("Badge", parent, {1.0f, 1.0f}, position, {60, 60});
    auto* image = AddImage(rt->gameObject(), "badge_new");
    image->type = engine::Image::Type::Simple;
    image->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}
