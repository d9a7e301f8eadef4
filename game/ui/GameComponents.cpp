#include "ui/GameComponents.h"

#include "economy/UIChapterRewardsPopup.h"
#include "economy/UIDailyRewardBox.h"
#include "economy/UIDailyRewardPopup.h"
#include "foundation/UISetText.h"
#include "puzzle/UITutorial.h"
#include "ui/Palette.h"
#include "ui/TouchBox.h"
#include "ui/UIPopupContent.h"
#include "ui/UIRewardBox.h"
#include "ui/UITouchBox.h"

#include "engine/math/ColorNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <mutex>

namespace {

// The design system's type: font, size, colour; long texts of other languages shrink before they wrap.
void TextStyle(const char* name, int size, bool bold, Palette::Rgba colour) {
    engine::ComponentRegistry::RegisterStyle("Text", name, [=](engine::Component* c) {
        auto* text = static_cast<engine::Text*>(c);
        text->fontSize = size;
        text->font = bold ? "Bold.ttf" : "Regular.ttf";
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->color = colour.To<engine::Color>();
        text->raycastTarget = false;
        text->bestFit = true;
        text->minSize = Palette::FontSize::small;
        text->maxSize = size;
    });
}

void Colour(const char* name, Palette::Rgba rgba) {
    engine::ColorNames::Register(name, rgba.To<engine::Color>());
}

} // namespace

void GameComponents::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::Register<UISetText>("UISetText");
        engine::ComponentRegistry::Register<UITutorial>("UITutorial");
        // Popups: the frame's parts, then the popups and their pieces.
        engine::ComponentRegistry::Register<TouchBox>("TouchBox");
        engine::ComponentRegistry::Register<UITouchBox>("UITouchBox");
        engine::ComponentRegistry::Register<UIPopupContent>("UIPopupContent");
        engine::ComponentRegistry::Register<UIRewardBox>("UIRewardBox");
        engine::ComponentRegistry::Register<UIDailyRewardBox>("UIDailyRewardBox");
        engine::ComponentRegistry::Register<UIDailyRewardPopup>("UIDailyRewardPopup");
        engine::ComponentRegistry::Register<UIChapterRewardsPopup>("UIChapterRewardsPopup");

        TextStyle("title", Palette::FontSize::title, true, Palette::textDark);
        TextStyle("heading", Palette::FontSize::heading, true, Palette::textDark);
        TextStyle("button", Palette::FontSize::button, true, Palette::textLight);
        TextStyle("body", Palette::FontSize::body, false, Palette::textDark);
        TextStyle("bodyBold", Palette::FontSize::body, true, Palette::textDark);
        TextStyle("small", Palette::FontSize::small, false, Palette::textMuted);
        TextStyle("counter", Palette::FontSize::counter, true, Palette::textLight);

        Colour("backgroundTop", Palette::backgroundTop);
        Colour("backgroundBottom", Palette::backgroundBottom);
        Colour("panel", Palette::panel);
        Colour("panelEdge", Palette::panelEdge);
        Colour("shadow", Palette::shadow);
        Colour("popupDimmer", Palette::popupDimmer);
        Colour("topBar", Palette::topBar);
        Colour("textDark", Palette::textDark);
        Colour("textMuted", Palette::textMuted);
        Colour("textLight", Palette::textLight);
        Colour("primary", Palette::primary);
        Colour("secondary", Palette::secondary);
        Colour("accent", Palette::accent);
        Colour("disabled", Palette::disabled);
        Colour("disabledText", Palette::disabledText);
        Colour("alert", Palette::alert);
        Colour("correct", Palette::correct);
        Colour("incorrect", Palette::incorrect);
    });
}
