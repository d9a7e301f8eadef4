#pragma once
// What the home screen's and the top bar's layouts add to the popups' kit (scenes/PopupsKit.h): rects
// anchored to a side of their parent, string-table labels, round glyph buttons and badges.
#include "ui/Palette.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
} // namespace engine
class UILocalisedText;

class HomeLayoutParts {
public:
    static engine::Color C(const Palette::Rgba& c);
    // A rect under `parent`, anchored at `anchor` with its pivot at its centre.
    static engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent,
                                       engine::Vector2 anchor, engine::Vector2 position,
                                       engine::Vector2 size);
    static engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent);
    static engine::Image* AddImage(engine::GameObject* o, const char* sprite,
                                   engine::Color color = engine::Color::White());
    // A text on the object, raycasts off.
    static engine::Text* AddText(engine::GameObject* o, int size, engine::Color color, bool bold = true,
                                 engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A label showing the string-table text `id`.
    static UILocalisedText* AddLabel(engine::GameObject* o, const std::string& id, int size,
                                     engine::Color color);
    // A sprite-backed button with an optional glyph in its middle.
    static engine::Button* AddButton(engine::GameObject* o, const char* sprite, const char* glyph = nullptr,
                                     engine::Vector2 glyphSize = {96, 96});
    // A "something new" badge at the upper right of `parent`, hidden.
    static engine::GameObject* AddBadge(engine::GameObject* parent, engine::Vector2 position);
};
