/*
 * Builds the home screen's object tree in code and stores the buttons, badges and panels in
 * UIHomeScreen's fields as they are made. The screen object carries that component, and everything
 * visible hangs under its "Body" child. The map area starts with a simple chapter view; the main
 * scene later finds the area through MapArea, removes that view and sets the real maps.
 */
#include "scenes/HomeScreenLayout.h"

#include "scenes/HomeLayoutParts.h"
#include "ui/UIHomeChapterButtons.h"
#include "ui/UIHomeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using P = HomeLayoutParts;

namespace {

constexpr const char* kMapArea = "Map";

// Makes one round button at x from the strip's centre and returns its hidden badge through the out
// parameter.
engine::Button* StripButton(GameObject* strip, const char* name, float x, const char* icon,
                            GameObject** badge) {
    RectTransform* rt = P::Rect(name, strip, {0.5f, 0.5f}, {x, 0}, {150, 150});
    engine::Button* button = P::AddButton(rt->gameObject(), "button_round", icon, {112, 112});
    // The tint has to follow AddButton, which is what adds the Image being coloured.
    rt->gameObject()->GetComponent<engine::Image>()->color = P::C(Palette::secondary);
    *badge = P::AddBadge(rt->gameObject(), {-12, -12});
    return button;
}

} // namespace

UIHomeScreen* HomeScreenLayout::Build(GameObject* canvas) {
    RectTransform* screenRt = P::Fill("HomeScreen", canvas);
    // Hidden to the left; it slides in from there.
    screenRt->AnchoredPosition({-1080, 0});
    GameObject* screen = screenRt->gameObject();
    auto* home = screen->AddComponent<UIHomeScreen>();

    RectTransform* bodyRt = P::Fill("Body", screen);
    GameObject* body = bodyRt->gameObject();
    body->AddComponent<engine::CanvasGroup>();
    // Added first so that it is drawn behind the rest of the body, since drawing follows sibling
    // order.
    P::AddImage(P::Fill("Background", body)->gameObject(), "background")->type = engine::Image::Type::Simple;

    // ---- Feature strip ----
    RectTransform* top = P::Rect("Top", body, {0.5f, 1.0f}, {0, -300}, {1080, 180});
    home->top = top;
    // Every StripButton call overwrites this pointer, so each badge must be stored in home before
    // the next button is made.
    GameObject* badge = nullptr;
    home->stickerCollectionButton =
        StripButton(top->gameObject(), "StickerCollectionButton", -390, "icon_album", &badge);
    home->stickerCollectionBadge = badge;
    home->wotdButton = StripButton(top->gameObject(), "WordOfTheDayButton", -195, "icon_wotd", &badge);
    home->wotdBadge = badge;
    home->bonusPuzzlesButton = StripButton(top->gameObject(), "BonusPuzzlesButton", 0, "icon_bonus", &badge);
    home->bonusPuzzlesBadge = badge;
    home->dropdownButton = StripButton(top->gameObject(), "DropdownButton", 390, "icon_menu", &badge);
    home->dropdownBadge = badge;

    // A child of the strip, so it moves with it. Its centre is 190 below the strip's and it is 200
    // high, so its top edge is at -90, exactly the lower edge of the 180-high strip.
    RectTransform* panel = P::Rect("DropdownPanel", top->gameObject(), {0.5f, 0.5f}, {300, -190}, {340, 200});
    P::AddImage(panel->gameObject(), "popup_panel", P::C(Palette::panel));
    RectTransform* rewardsRt =
        P::Rect("ChapterRewardsButton", panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {150, 150});
    home->chapterRewardsButton = P::AddButton(rewardsRt->gameObject(), "button_round", "icon_star", {96, 96});
    home->chapterRewardsBadge = P::AddBadge(rewardsRt->gameObject(), {-12, -12});
    home->dropdownPanel = panel->gameObject();

    // ---- Map area ----
    GameObject* area = GameObject::Create(kMapArea, body);
    auto* areaRt = area->AddComponent<RectTransform>();
    // Stretched over the body except for a band of MapTop at the top. If MapTop were 400, the area
    // would be 400 shorter than the body and its centre 200 lower, which keeps the bottom edges
    // together.
    areaRt->Set({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0, -MapTop / 2}, {0, -MapTop});
    GameObject* standIn = GameObject::Create("ChapterButtons", area);
    auto* standInRt = standIn->AddComponent<RectTransform>();
    // Hung by its top centre 40 below the area's top, as wide as the button columns and four cells
    // high.
    standInRt->Set(
        {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -40},
        {UIHomeChapterButtons::Columns * UIHomeChapterButtons::Cell, 4 * UIHomeChapterButtons::Cell});
    // The second map is null at this stage; a later SetMaps call supplies both.
    home->SetMaps(standIn->AddComponent<UIHomeChapterButtons>(), nullptr);
    // The strip's dropdown opens over the map: drawn after it, it takes the taps there.
    top->gameObject()->SetAsLastSibling();

    // Only the body is switched off: the screen object with UIHomeScreen stays active.
    body->SetActive(false);
    return home;
}

GameObject* HomeScreenLayout::MapArea(UIHomeScreen* home) {
    if (!home) return nullptr;
    // Looks one level at a time, through "Body" and then the map area, so both names must stay as
    // Build gives them. If either is absent the result is null, and BuildMaps then sets no maps.
    for (GameObject* child : home->gameObject()->Children())
        if (child->Name() == "Body")
            for (GameObject* c : child->Children())
                if (c->Name() == kMapArea) return c;
    return nullptr;
}
