#include "scenes/Popups.h"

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
#include "scenes/CompletedPopupLayout.h"
#include "scenes/PopupsKit.h"
#include "scenes/RewardPopupsLayout.h"
#include "ui/PopupAssistant.h"
#include "ui/TouchBox.h"
#include "ui/UIATTPopup.h"
#include "ui/UIAskForReviewPopup.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIConsentPopup.h"
#include "ui/UICreditsPopup.h"
#include "ui/UIPopupContent.h"
#include "ui/UIPopups.h"
#include "ui/UISettingsPopup.h"
#include "ui/UITouchBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

using namespace PopupsKit;

namespace {

// Hidden popups wait above the screen.
constexpr engine::Vector2 kHiddenPosition{0, 2400};
constexpr float kPanelWidth = 900;
constexpr engine::Vector2 kButtonSize{440, 150};

// A fixed label: filled from the string table once it has loaded.
void Localise(engine::Text* text, const char* id) {
    auto* set = text->gameObject()->AddComponent<UISetText>();
    set->id = id;
    set->text = text;
}

engine::Color Ink() {
    return ColorOf(Palette::textDark);
}

template <class P> struct Frame {
    P* popup = nullptr;
    engine::GameObject* content = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Image* background = nullptr;
};

// Popup > Body (canvas group) > Background (dimmer, touch box) and Content (the card).
template <class P>
Frame<P> MakeFrame(const std::string& name, engine::GameObject* parent, float panelHeight) {
    Frame<P> f;
    auto* root = Fill(name, parent);
    root->AnchoredPosition(kHiddenPosition);
    auto* body = Fill("Body", root->gameObject());
    body->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* background = Fill("Background", body->gameObject());
    f.background = AddImage(background->gameObject(), "", ColorOf(Palette::popupDimmer));
    background->gameObject()->AddComponent<TouchBox>();
    background->gameObject()->AddComponent<UITouchBox>();
    engine::RectTransform* panel = Rect("Content", body->gameObject(), {0, 0}, {kPanelWidth, panelHeight});
    panel->gameObject()->AddComponent<UIPopupContent>();
    AddImage(panel->gameObject(), "popup_panel");
    f.panel = panel;
    f.content = panel->gameObject();
    f.popup = root->gameObject()->AddComponent<P>();
    return f;
}

// The card's title line, near its top.
engine::Text* Title(engine::GameObject* content, float panelHeight, const char* id) {
    auto* title = AddText("Title", content, {0, panelHeight / 2 - 120}, {kPanelWidth - 160, 110},
                          Palette::FontSize::title, true, Ink());
    Localise(title, id);
    return title;
}

// The x at the card's top right corner.
engine::GameObject* CloseButton(UIPopup* popup, engine::GameObject* content, float panelHeight) {
    auto b = AddButton("XButton", content, {kPanelWidth / 2 - 70, panelHeight / 2 - 70}, {112, 112},
                       "button_close", [popup] { popup->OnButtonClick(UIPopup::CLOSE); });
    b.label->gameObject()->SetActive(false);
    return b.rect->gameObject();
}

PopupsKit::Button CodeButton(UIPopup* popup, engine::GameObject* parent, const std::string& name,
                             engine::Vector2 at, const std::string& sprite, int code, const char* label) {
    auto b = AddButton(name, parent, at, kButtonSize, sprite, [popup, code] { popup->OnButtonClick(code); });
    // Labels the popup writes itself in its Show get no fixed id.
    if (label) Localise(b.label, label);
    return b;
}

// Two buttons side by side fit the card.
void Narrow(const PopupsKit::Button& b) {
    b.rect->SizeDelta({360, kButtonSize.y});
    engine::RectTransform::Of(b.label->gameObject())->SizeDelta({280, kButtonSize.y - 40});
}

// A centred row that places the buttons that are on, 24 apart.
engine::GameObject* ButtonRow(engine::GameObject* parent, float y) {
    auto* row = Rect("Buttons", parent, {0, y}, {kPanelWidth - 80, kButtonSize.y});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = Palette::Spacing::m;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return row->gameObject();
}

// ---- Message and notice popups ----

UIBasicPopup* BasicPopup(engine::GameObject* parent) {
    constexpr float h = 700;
    auto f = MakeFrame<UIBasicPopup>("BasicPopup", parent, h);
    UIBasicPopup* p = f.popup;
    p->panelImage = f.panel;
    p->backgroundImage = f.background;
    p->messageText = AddText("Message", f.content, {0, 90}, {kPanelWidth - 140, 380}, Palette::FontSize::body,
                             false, Ink());
    // The buttons keep to the card's bottom edge when the card grows for a long text.
    engine::GameObject* row = ButtonRow(f.content, 0);
    if (auto* rt = engine::RectTransform::Of(row)) {
        rt->AnchorMin({0.5f, 0});
        rt->AnchorMax({0.5f, 0});
        rt->AnchoredPosition({0, 150});
    }
    auto ok = CodeButton(p, row, "OkButton", {0, 0}, "button_primary", UIBasicPopup::OK, nullptr);
    auto cancel =
        CodeButton(p, row, "CancelButton", {0, 0}, "button_secondary", UIBasicPopup::CANCEL, nullptr);
    Narrow(ok);
    Narrow(cancel);
    p->okText = ok.label;
    p->cancelText = cancel.label;
    p->cancelButton = cancel.rect->gameObject();
    p->xButton = CloseButton(p, f.content, h);
    return p;
}

UIAskForReviewPopup* AskForReviewPopup(engine::GameObject* parent) {
    constexpr float h = 960;
    auto f = MakeFrame<UIAskForReviewPopup>("AskForReviewPopup", parent, h);
    UIAskForReviewPopup* p = f.popup;
    auto* star = Rect("Star", f.content, {0, 300}, {140, 140});
    AddImage(star->gameObject(), "icon_star");
    p->messageText = AddText("Message", f.content, {0, 110}, {kPanelWidth - 140, 220},
                             Palette::FontSize::body, false, Ink());
    CodeButton(p, f.content, "OkButton", {0, -90}, "button_primary", UIAskForReviewPopup::OK, "rate_now");
    CodeButton(p, f.content, "LaterButton", {0, -260}, "button_secondary", UIAskForReviewPopup::LATER,
               "later");
    CodeButton(p, f.content, "NeverButton", {0, -420}, "button_disabled", UIAskForReviewPopup::NEVER,
               "never");
    CloseButton(p, f.content, h);
    return p;
}

UICreditsPopup* CreditsPopup(engine::GameObject* parent) {
    constexpr float h = 1100;
    auto f = MakeFrame<UICreditsPopup>("CreditsPopup", parent, h);
    Title(f.content, h, "credits");
    f.popup->names =
        AddText("Names", f.content, {0, 0}, {kPanelWidth - 160, 640}, Palette::FontSize::body, false, Ink());
    f.popup->names->lineSpacing = 1.3f;
    CodeButton(f.popup, f.content, "OkButton", {0, -h / 2 + 150}, "button_primary", UIPopup::CLOSE, "ok");
    CloseButton(f.popup, f.content, h);
    return f.popup;
}

UIConsentPopup* ConsentPopup(engine::GameObject* parent) {
    constexpr float h = 900;
    auto f = MakeFrame<UIConsentPopup>("ConsentPopup", parent, h);
    UIConsentPopup* p = f.popup;
    auto* message = AddText("Message", f.content, {0, 140}, {kPanelWidth - 140, 360}, Palette::FontSize::body,
                            false, Ink());
    Localise(message, "consent_message");
    p->privacyPolicyText = AddText("PrivacyPolicy", f.content, {0, -110}, {kPanelWidth - 140, 90},
                                   Palette::FontSize::body, false, Ink());
    Localise(p->privacyPolicyText.Get(), "view_privacy_policy");
    // The line itself takes the tap.
    auto* line = p->privacyPolicyText->gameObject();
    AddImage(line, "", engine::Color::Clear());
    line->AddComponent<TouchBox>();
    p->privacyPolicyTouchBox = line->AddComponent<UITouchBox>();
    CodeButton(p, f.content, "OkButton", {0, -h / 2 + 150}, "button_primary", UIConsentPopup::OK, "ok");
    return p;
}

UIATTPopup* ATTPopup(engine::GameObject* parent) {
    constexpr float h = 800;
    auto f = MakeFrame<UIATTPopup>("ATTPopup", parent, h);
    f.popup->messageText = AddText("Message", f.content, {0, 90}, {kPanelWidth - 140, 420},
                                   Palette::FontSize::body, false, Ink());
    Localise(f.popup->messageText.Get(), "att_message");
    CodeButton(f.popup, f.content, "OkButton", {0, -h / 2 + 150}, "button_primary", UIATTPopup::OK, "ok");
    return f.popup;
}

// ---- The puzzle popup ----

UIPuzzlePopup* PuzzlePopup(engine::GameObject* parent) {
    constexpr float h = 1340;
    auto f = MakeFrame<UIPuzzlePopup>("PuzzlePopup", parent, h);
    UIPuzzlePopup* p = f.popup;
    p->bannerSpriteNormal = SpriteNamed("banner_normal");
    p->bannerSpriteBoss = SpriteNamed("banner_boss");
    auto* banner = Rect("Banner", f.content, {0, h / 2 - 140}, {680, 120});
    p->infoTextBannerImage = AddImage(banner->gameObject(), "banner_normal");
    p->infoText = AddText("Info", banner->gameObject(), {0, 6}, {600, 90}, Palette::FontSize::heading, true,
                          ColorOf(Palette::textLight));

    // the picture fills the frame's rounded opening (28 in at the sides, 24 at the top, 32 at the bottom)
    // and tucks 2 under its edge, so its square corners hide behind the frame
    auto* clue = Rect("Clue", f.content, {0, 150}, {480, 480});
    auto* picture = Rect("Picture", clue->gameObject(), {0, 4}, {428, 428});
    p->clueImage = picture->gameObject()->AddComponent<engine::RawImage>();
    auto* frame = Fill("Frame", clue->gameObject());
    AddImage(frame->gameObject(), "frame_picture")->raycastTarget = false;

    auto* token = Rect("Token", f.content, {-60, -175}, {80, 80});
    p->tokenImage = AddImage(token->gameObject(), "icon_token");
    p->tokenText = AddText("Price", token->gameObject(), {110, 0}, {140, 80}, Palette::FontSize::heading,
                           true, Ink(), engine::TextAnchor::MiddleLeft);
    p->costText = AddText("Cost", f.content, {0, -260}, {kPanelWidth - 140, 70}, Palette::FontSize::body,
                          false, ColorOf(Palette::textMuted));

    constexpr float buttonsY = -h / 2 + 160;
    auto play =
        CodeButton(p, f.content, "PlayButton", {0, buttonsY}, "button_primary", UIPuzzlePopup::PLAY, nullptr);
    play.rect->SizeDelta({500, 150});
    p->playButton = play.button;
    p->playButtonText = play.label;
    auto video = CodeButton(p, f.content, "VideoButton", {0, buttonsY}, "button_accent", UIPuzzlePopup::PLAY,
                            "watch_video_to_play");
    video.rect->SizeDelta({560, 150});
    video.label->rectTransform()->AnchoredPosition({40, 8});
    auto* icon = Rect("Icon", video.rect->gameObject(), {-210, 8}, {80, 80});
    AddImage(icon->gameObject(), "icon_video")->raycastTarget = false;
    p->videoButton = video.button;

    engine::GameObject* finished = ButtonRow(f.content, buttonsY);
    p->gridLayoutGroup = finished;
    auto view =
        CodeButton(p, finished, "ViewButton", {0, 0}, "button_secondary", UIPuzzlePopup::VIEW, "view");
    p->viewButton = view.rect->gameObject();
    auto replay =
        CodeButton(p, finished, "ReplayButton", {0, 0}, "button_primary", UIPuzzlePopup::REPLAY, "replay");
    Narrow(view);
    Narrow(replay);
    CloseButton(p, f.content, h);
    return p;
}

// ---- Popups of features still to come, in their least form ----

template <class P>
P* LeastForm(engine::GameObject* parent, const std::string& name, const char* title,
             int mainCode = UIPopup::CLOSE, const char* mainLabel = "ok") {
    constexpr float h = 760;
    auto f = MakeFrame<P>(name, parent, h);
    Title(f.content, h, title);
    CodeButton(f.popup, f.content, "OkButton", {0, -h / 2 + 150}, "button_primary", mainCode, mainLabel);
    CloseButton(f.popup, f.content, h);
    return f.popup;
}

} // namespace

UIPopups* BuildPopups(engine::GameObject* parent) {
    auto* managers = engine::GameObject::Create("Popups", parent);
    managers->AddComponent<PopupAssistant>();
    auto* popups = managers->AddComponent<UIPopups>();
    // Sibling order is drawing order; any order serves, as only one popup shows at a time.
    popups->basicPopup = BasicPopup(parent);
    popups->puzzlePopup = PuzzlePopup(parent);
    popups->puzzleCompletedPopup = CompletedPopupLayout::Build(parent);
    // The other completed popups continue on their main button: the way home follows it.
    popups->wotdCompletedPopup =
        LeastForm<UIWOTDCompletedPopup>(parent, "WOTDCompletedPopup", "word_of_the_day");
    popups->watchVideoPopup = LeastForm<UIWatchVideoPopup>(parent, "WatchVideoPopup", "watch_video");
    popups->notEnoughCurrencyPopup =
        LeastForm<UINotEnoughCurrencyPopup>(parent, "NotEnoughCurrencyPopup", "not_enough_currency");
    popups->currencyPopup = LeastForm<UICurrencyPopup>(parent, "CurrencyPopup", "shop");
    popups->settingsPopup = LeastForm<UISettingsPopup>(parent, "SettingsPopup", "settings");
    popups->dailyRewardPopup = scenes::RewardPopupsLayout::BuildDailyRewardPopup(parent);
    popups->facebookPopup = LeastForm<UIFacebookPopup>(parent, "FacebookPopup", "facebook_connect");
    popups->askForReviewPopup = AskForReviewPopup(parent);
    popups->creditsPopup = CreditsPopup(parent);
    popups->watchVideoToPlayPopup =
        LeastForm<UIWatchVideoToPlayPopup>(parent, "WatchVideoToPlayPopup", "watch_video_to_play");
    popups->stickerCollectionPopup =
        LeastForm<UIStickerCollectionPopup>(parent, "StickerCollectionPopup", "sticker_album");
    popups->languagePopup = LeastForm<UILanguagePopup>(parent, "LanguagePopup", "language");
    popups->bonusPuzzlesPopup = LeastForm<UIBonusPuzzlesPopup>(parent, "BonusPuzzlesPopup", "bonus_puzzles");
    popups->bonusPuzzleCompletedPopup =
        LeastForm<UIBonusPuzzleCompletedPopup>(parent, "BonusPuzzleCompletedPopup", "bonus_puzzle_completed");
    popups->chapterRewardsPopup = scenes::RewardPopupsLayout::BuildChapterRewardsPopup(parent);
    popups->attPopup = ATTPopup(parent);
    LeastForm<UIQuickStartPopup>(parent, "QuickStartPopup", "quick_start");
    ConsentPopup(parent);
    return popups;
}
