#include "ui/GameComponents.h"

#include "economy/UIChapterRewardsPopup.h"
#include "economy/UICurrencyPopup.h"
#include "economy/UIDailyRewardPopup.h"
#include "economy/UINotEnoughCurrencyPopup.h"
#include "economy/UIQuickStartPopup.h"
#include "economy/UIStickerCollectionPopup.h"
#include "economy/UIWOTDCompletedPopup.h"
#include "economy/UIWatchVideoPopup.h"
#include "economy/UIWatchVideoToPlayPopup.h"
#include "foundation/UILanguagePopup.h"
#include "foundation/UISetText.h"
#include "online/UIFacebookPopup.h"
#include "puzzle/UIBonusPuzzleCompletedPopup.h"
#include "puzzle/UIBonusPuzzlesPopup.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "puzzle/UIPuzzlePopup.h"
#include "puzzle/UITutorial.h"
#include "ui/Palette.h"
#include "ui/TouchBox.h"
#include "ui/UIATTPopup.h"
#include "ui/UIAskForReviewPopup.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIConsentPopup.h"
#include "ui/UICreditsPopup.h"
#include "ui/UIHomeChapterButtons.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIMenuBar.h"
#include "ui/UIPopupButton.h"
#include "ui/UIPopupContent.h"
#include "ui/UISettingsPopup.h"
#include "ui/UITouchBox.h"

#include "engine/math/ColorNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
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
        engine::ComponentRegistry::Register<TouchBox>("TouchBox");
        engine::ComponentRegistry::Register<UITouchBox>("UITouchBox");

        engine::ComponentRegistry::Register<UIMenuBar>("UIMenuBar");
        engine::ComponentRegistry::Register<UIHomeScreen>("UIHomeScreen");
        engine::ComponentRegistry::Register<UIHomeChapterButtons>("UIHomeChapterButtons");

        // Popups
        engine::ComponentRegistry::Register<UIPopupContent>("UIPopupContent");
        engine::ComponentRegistry::Register<UIPopupButton>("UIPopupButton");
        engine::ComponentRegistry::Register<UIBasicPopup>("UIBasicPopup");
        engine::ComponentRegistry::Register<UIAskForReviewPopup>("UIAskForReviewPopup");
        engine::ComponentRegistry::Register<UICreditsPopup>("UICreditsPopup");
        engine::ComponentRegistry::Register<UIConsentPopup>("UIConsentPopup");
        engine::ComponentRegistry::Register<UIATTPopup>("UIATTPopup");
        engine::ComponentRegistry::Register<UIPuzzlePopup>("UIPuzzlePopup");
        engine::ComponentRegistry::Register<UIPuzzleCompletedPopup>("UIPuzzleCompletedPopup");
        engine::ComponentRegistry::Register<UIWOTDCompletedPopup>("UIWOTDCompletedPopup");
        engine::ComponentRegistry::Register<UIWatchVideoPopup>("UIWatchVideoPopup");
        engine::ComponentRegistry::Register<UINotEnoughCurrencyPopup>("UINotEnoughCurrencyPopup");
        engine::ComponentRegistry::Register<UICurrencyPopup>("UICurrencyPopup");
        engine::ComponentRegistry::Register<UISettingsPopup>("UISettingsPopup");
        engine::ComponentRegistry::Register<UIDailyRewardPopup>("UIDailyRewardPopup");
        engine::ComponentRegistry::Register<UIFacebookPopup>("UIFacebookPopup");
        engine::ComponentRegistry::Register<UIWatchVideoToPlayPopup>("UIWatchVideoToPlayPopup");
        engine::ComponentRegistry::Register<UIStickerCollectionPopup>("UIStickerCollectionPopup");
        engine::ComponentRegistry::Register<UILanguagePopup>("UILanguagePopup");
        engine::ComponentRegistry::Register<UIBonusPuzzlesPopup>("UIBonusPuzzlesPopup");
        engine::ComponentRegistry::Register<UIBonusPuzzleCompletedPopup>("UIBonusPuzzleCompletedPopup");
        engine::ComponentRegistry::Register<UIChapterRewardsPopup>("UIChapterRewardsPopup");
        engine::ComponentRegistry::Register<UIQuickStartPopup>("UIQuickStartPopup");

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
        Colour("counter", Palette::counter);
        Colour("timerText", Palette::timerText);
        Colour("chapterLockedText", Palette::chapterLockedText);
        Colour("gridSquare", Palette::gridSquare);
        Colour("poolTile", Palette::poolTile);
        Colour("poolTileUsed", Palette::poolTileUsed);
        Colour("poolLetter", Palette::poolLetter);
        Colour("poolLetterPressed", Palette::poolLetterPressed);
    });
}
