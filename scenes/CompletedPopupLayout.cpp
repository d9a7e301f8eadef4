#include "scenes/CompletedPopupLayout.h"

#include "scenes/PopupsKit.h"

#include "foundation/UISetText.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "ui/TouchBox.h"
#include "ui/UIPopupContent.h"
#include "ui/UITouchBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace PopupsKit;

namespace {

constexpr engine::Vector2 kHiddenPosition{0, 2400};
constexpr engine::Vector2 kPanel{900, 1500};
constexpr engine::Vector2 kButtonSize{400, 150};
constexpr float kPictureY = 250;
constexpr float kRewardY = -290;
constexpr float kButtonY = -590;
// The message line and the question take two lines at full size, so the longer languages wrap rather
// than shrink.
constexpr float kInfoY = -100;
constexpr engine::Vector2 kInfoSize{kPanel.x - 100, 150};

engine::Color Ink() {
    return ColorOf(Palette::textDark);
}

// One reward: its icon with the amount under it. The icon is where that reward's flying icons set off.
engine::Image* Reward(engine::GameObject* content, const char* name, const char* sprite, float x,
                      engine::Ref<engine::Text>& text) {
    auto* rt = Rect(name, content, {x, kRewardY}, {150, 150});
    engine::Image* icon = AddImage(rt->gameObject(), sprite);
    icon->raycastTarget = false;
    text = AddText("Amount", rt->gameObject(), {0, -115}, {240, 80}, Palette::FontSize::heading, true, Ink());
    return icon;
}

} // namespace

UIPuzzleCompletedPopup* CompletedPopupLayout::Build(engine::GameObject* parent) {
    auto* root = Fill("PuzzleCompletedPopup", parent);
    root->AnchoredPosition(kHiddenPosition);
    auto* body = Fill("Body", root->gameObject());
    body->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* background = Fill("Background", body->gameObject());
    AddImage(background->gameObject(), "", ColorOf(Palette::popupDimmer));
    background->gameObject()->AddComponent<TouchBox>();
    background->gameObject()->AddComponent<UITouchBox>();
    engine::RectTransform* panel = Rect("Content", body->gameObject(), {0, 0}, kPanel);
    panel->gameObject()->AddComponent<UIPopupContent>();
    AddImage(panel->gameObject(), "popup_panel");
    engine::GameObject* content = panel->gameObject();

    auto* p = root->gameObject()->AddComponent<UIPuzzleCompletedPopup>();
    // The rewards wait for "collect": a stray tap beside the card doesn't close it.
    p->disableTouchBox = true;
    p->touchBoxSceneObject = background->gameObject();

    // Room for two lines, so a long title wraps at full size instead of shrinking to the edge.
    engine::Text* title = AddText("Title", content, {0, kPanel.y / 2 - 120}, {kPanel.x - 120, 180},
                                  Palette::FontSize::title, true, Ink());
    auto* setTitle = title->gameObject()->AddComponent<UISetText>();
    setTitle->id = "puzzle_completed";
    setTitle->text = title;

    auto* rosette = Rect("Rosette", content, {0, kPictureY}, {600, 600});
    AddImage(rosette->gameObject(), "rosette")->raycastTarget = false;
    p->rosette = rosette->gameObject();
    // inside the frame's rounded opening, tucked 2 under its edge (as on the crossword screen)
    auto* picture = Rect("Picture", content, {0, kPictureY + 4}, {388, 388});
    p->clueImage = picture->gameObject()->AddComponent<engine::RawImage>();
    auto* frame = Rect("Frame", content, {0, kPictureY}, {440, 440});
    AddImage(frame->gameObject(), "frame_picture")->raycastTarget = false;

    p->infoText = AddText("Info", content, {0, kInfoY}, kInfoSize, Palette::FontSize::heading, true, Ink());
    p->tokenImage = Reward(content, "Token", "icon_token", -120, p->tokenText);
    p->coinImage = Reward(content, "Coin", "icon_coin", 120, p->coinText);
    p->tokenSpawnPos = engine::Transform::Of(p->tokenImage->gameObject());
    p->coinSpawnPos = engine::Transform::Of(p->coinImage->gameObject());

    // The question takes the message line's place and the main button's row.
    auto* question = Rect("WatchVideo", content, {0, 0}, {kPanel.x, kPanel.y});
    p->watchVideoSubGroup = question->gameObject();
    p->watchVideoText = AddText("Question", question->gameObject(), {0, kInfoY}, kInfoSize,
                                Palette::FontSize::body, true, Ink());
    auto yes = AddButton("Yes", question->gameObject(), {-kButtonSize.x / 2 - 12, kButtonY}, kButtonSize,
                         "button_accent", [p] { p->OnButtonClick(UIPuzzleCompletedPopup::VIDEO_YES); });
    p->watchVideoYesText = yes.label;
    auto no = AddButton("No", question->gameObject(), {kButtonSize.x / 2 + 12, kButtonY}, kButtonSize,
                        "button_secondary", [p] { p->OnButtonClick(UIPuzzleCompletedPopup::VIDEO_NO); });
    p->watchVideoNoText = no.label;
    question->gameObject()->SetActive(false);

    auto main = AddButton("MainButton", content, {0, kButtonY}, {460, 150}, "button_primary",
                          [p] { p->OnButtonClick(UIPuzzleCompletedPopup::CONTINUE); });
    p->mainButton = main.button;
    p->mainButtonText = main.label;

    // The share groups stay hidden.
    p->facebook = Rect("Facebook", content, {0, 0}, {0, 0})->gameObject();
    p->twitter = Rect("Twitter", content, {0, 0}, {0, 0})->gameObject();
    return p;
}
