/*
 * Builds the object tree of the chapter map in code: a vertical scroll view, a hidden set of
 * templates and a pool of highlight rings, all tied together by one UIMap. Each helper makes one
 * template and returns its component, so that Build can hand it to whatever refers to it. That
 * fixes the order: the glow is made before the button that points at it, and the blank, button,
 * badge and bar before the chapter that refers to all four. No chapter is laid out here; the list
 * starts with an empty content strip.
 */
#include "scenes/MapLayout.h"

#include "scenes/SceneBuilding.h"

#include "foundation/UILocalisedText.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIMapBossGlow.h"
#include "puzzle/UIMapButtonHighlight.h"
#include "puzzle/UIMapChapter.h"
#include "puzzle/UIMapChapterNumber.h"
#include "puzzle/UIMapMore.h"
#include "puzzle/UIMapNotEnglish.h"
#include "puzzle/UIMapOverallProgressIndicator.h"
#include "puzzle/UIMapProgressBar.h"
#include "puzzle/UIMapPuzzleButton.h"
#include "puzzle/UIMapScrollingList.h"
#include "ui/Palette.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <memory>

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace scenes {

namespace {

// Five columns of 132 wide rows; buttons are 120 inside their cell.
constexpr float kCell = UIMapChapter::RowHeight;
// Used both for the width of the grid and for its column limit, so the two stay in step: 5 cells
// of 132 make a grid 660 wide.
constexpr int kColumns = 5;
constexpr float kButton = 120;

engine::Color C(const Palette::Rgba& c) {
    return c.To<engine::Color>();
}

// A full-width strip at the top of its parent, `height` tall.
RectTransform* TopStrip(const char* name, GameObject* parent, float height) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    // The anchors span the parent's width, so a width of 0 means no more and no less than the
    // parent. Both anchors sit on the top edge, which makes `height` the real height, and the top
    // pivot lets a taller strip grow downwards.
    rt->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height});
    return rt;
}

// The root takes the whole 132 cell and carries the component, while the picture and the press sit
// on a 120 child. This leaves a gap of 6 on each side, 12 between neighbouring tiles, that does
// not react to a press.
UIMapPuzzleButton* BuildButtonTemplate(GameObject* templates, UIMapBossGlow* glow) {
    RectTransform* root = MakeRect("PuzzleButton", templates, {0, 0}, {kCell, kCell});
    auto* button = root->gameObject()->AddComponent<UIMapPuzzleButton>();
    engine::Image* image = MakeImage("Gfx", root->gameObject(), "map_open", {0, 0}, {kButton, kButton});
    auto* press = image->gameObject()->AddComponent<engine::Button>();
    press->targetGraphic = image;
    button->gfx = engine::Ref<GameObject>(image->gameObject());
    button->image = engine::Ref<engine::Image>(image);
    button->button = engine::Ref<engine::Button>(press);
    engine::Text* price =
        MakeText("Price", image->gameObject(), "", Palette::FontSize::mapPrice, true, {0, -22}, {110, 50});
    price->color = C(Palette::textDark);
    // a price is a number; a free tile's word ("free" in the player's language) shrinks to fit the tile
    price->bestFit = true;
    price->maxSize = Palette::FontSize::mapPrice;
    // The size may shrink to half of the normal price size and no further, so a very long word can
    // still outgrow its box.
    price->minSize = Palette::FontSize::mapPrice / 2;
    button->tokenText = engine::Ref<engine::Text>(price);
    engine::Text* letter =
        MakeText("Letter", image->gameObject(), "", Palette::FontSize::mapLetter, true, {0, 4}, {110, 80});
    button->letterText = engine::Ref<engine::Text>(letter);
    engine::Text* dev =
        MakeText("Dev", image->gameObject(), "", Palette::FontSize::small, false, {0, 0}, {120, 120});
    // Switched off on the template, so a clone shows no developer text unless something turns it
    // on.
    dev->gameObject()->SetActive(false);
    button->devText = engine::Ref<engine::Text>(dev);
    // Only a reference to the shared template: no glow is made with the button.
    button->mapBossGlowTemplate = engine::Ref<UIMapBossGlow>(glow);
    // The sprites for the different looks are fetched by name once, here on the template, so the
    // button has them at hand without a lookup of its own. The picture itself starts as map_open.
    button->openSprite = ArtSprite("map_open");
    button->lockedSprite = ArtSprite("map_locked");
    button->partiallyCompletedSprite = ArtSprite("map_partial");
    button->completedSprite = ArtSprite("map_completed");
    button->completedSprite2 = ArtSprite("map_completed2");
    button->bossSprite = ArtSprite("map_boss");
    button->bossSprite2 = ArtSprite("map_boss2");
    button->partiallyCompletedBossSprite = ArtSprite("map_boss_partial");
    button->videoSprite = ArtSprite("map_video");
    button->lockedSprite2 = ArtSprite("map_locked2");
    button->bossSprite3 = ArtSprite("map_boss3");
    button->letterColour1 = C(Palette::textDark);
    button->letterColour2 = C(Palette::textLight);
    return button;
}

UIMapBossGlow* BuildGlowTemplate(GameObject* templates) {
    RectTransform* root = MakeRect("BossGlow", templates, {0, 0}, {256, 256});
    auto* glow = root->gameObject()->AddComponent<UIMapBossGlow>();
    // The group sits on a child that holds both pictures, so one alpha value fades them together
    // while the root stays as it is.
    RectTransform* shown = MakeFill("Glow", root->gameObject());
    glow->canvasGroup =
        engine::Ref<engine::CanvasGroup>(shown->gameObject()->AddComponent<engine::CanvasGroup>());
    // The glow is 256 wide and a cell 132, so it reaches 62 past the cell on each side. If it
    // caught touches, it would take presses meant for the button and its neighbours.
    glow->canvasGroup->blocksRaycasts = false;
    engine::Image* a = MakeImage("Image1", shown->gameObject(), "map_boss_glow", {0, 0}, {256, 256});
    // The same picture a second time at 220, so that a smaller glow lies over the larger one.
    engine::Image* b = MakeImage("Image2", shown->gameObject(), "map_boss_glow", {0, 0}, {220, 220});
    a->raycastTarget = b->raycastTarget = false;
    // The glow receives the transforms and not the images: it can move, turn or scale each one by
    // itself, and alpha is left to the canvas group.
    glow->image1 = engine::Ref<engine::Transform>(engine::Transform::Of(a->gameObject()));
    glow->image2 = engine::Ref<engine::Transform>(engine::Transform::Of(b->gameObject()));
    return glow;
}

// Here the picture is the root, so the component, the image it changes and the parent of the
// number are one object. The number stays empty on the template.
UIMapChapterNumber* BuildNumberTemplate(GameObject* templates) {
    engine::Image* image = MakeImage("ChapterNumber", templates, "chapter_current", {0, 0}, {140, 140});
    auto* badge = image->gameObject()->AddComponent<UIMapChapterNumber>();
    badge->image = engine::Ref<engine::Image>(image);
    engine::Text* number = MakeText("Number", image->gameObject(), "", Palette::FontSize::chapterNumber, true,
                                    {0, 4}, {130, 80});
    badge->numberText = engine::Ref<engine::Text>(number);
    badge->currentChapterSprite = ArtSprite("chapter_current");
    badge->lockedChapterSprite = ArtSprite("chapter_locked");
    badge->completedChapterSprite = ArtSprite("chapter_completed");
    badge->currentChapterTextColor = C(Palette::textLight);
    badge->lockedChapterTextColor = C(Palette::chapterLockedText);
    badge->completedChapterTextColor = C(Palette::textLight);
    return badge;
}

UIMapProgressBar* BuildBarTemplate(GameObject* templates) {
    engine::Image* track = MakeImage("ProgressBar", templates, "map_bar_track", {0, 0}, {32, 240});
    track->raycastTarget = false;
    auto* bar = track->gameObject()->AddComponent<UIMapProgressBar>();
    engine::Image* fill = MakeImage("Bar", track->gameObject(), "map_bar", {0, -120}, {32, 240});
    fill->raycastTarget = false;
    // grows upwards from its foot
    auto* rt = RectTransform::Of(fill->gameObject());
    // With the pivot on the lower edge, the position of -120 is the foot of the 240 tall track, so
    // a full bar runs from -120 to 120 and a shorter one keeps its foot in place. With a centred
    // pivot the bar would shrink towards its middle.
    rt->Pivot({0.5f, 0.0f});
    bar->barImage = engine::Ref<engine::Image>(fill);
    return bar;
}

// The four templates passed in are only referred to. They must not be children of the grid, which
// would give each of them a cell.
UIMapChapter* BuildChapterTemplate(GameObject* templates, GameObject* blank, UIMapPuzzleButton* button,
                                   UIMapChapterNumber* number, UIMapProgressBar* bar) {
    // Four rows tall, 4 * 132 = 528, the same height as the grid below.
    RectTransform* root = TopStrip("Chapter", templates, kCell * 4);
    auto* chapter = root->gameObject()->AddComponent<UIMapChapter>();
    // Made before the grid so that it is drawn behind the tiles. It fills the strip, so the panel
    // is as wide as the map even where the grid is not.
    RectTransform* panel = MakeFill("Panel", root->gameObject());
    panel->gameObject()->AddComponent<engine::Image>()->sprite = ArtSprite("map_chapter_panel");
    RectTransform* gridRt = GameObject::Create("Grid", root->gameObject())->AddComponent<RectTransform>();
    // Fixed in width and anchored to the top centre: on a wider map the spare space is split
    // between the two sides, and the first row stays at the top edge.
    gridRt->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kCell * kColumns, kCell * 4});
    auto* grid = gridRt->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {kCell, kCell};
    // The column count is fixed and the rows follow from the number of children: the sixth child
    // opens the second row.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    chapter->gridLayoutGroup = engine::Ref<engine::GridLayoutGroup>(grid);
    chapter->mapBlankTemplate = engine::Ref<GameObject>(blank);
    chapter->mapPuzzleButtonTemplate = engine::Ref<UIMapPuzzleButton>(button);
    chapter->mapChapterNumberTemplate = engine::Ref<UIMapChapterNumber>(number);
    chapter->mapProgressBarTemplate = engine::Ref<UIMapProgressBar>(bar);
    return chapter;
}

UIMapMore* BuildMoreTemplate(GameObject* templates) {
    RectTransform* root = TopStrip("More", templates, 300);
    auto* more = root->gameObject()->AddComponent<UIMapMore>();
    // Repeats the height given to the strip above; change the two together.
    more->size = 300;
    // the split-word mode's door: locked until it opens, then a button into it
    RectTransform* mixUp = MakeRect("MixUp", root->gameObject(), {0, -150}, {760, 240});
    more->mixUp = engine::Ref<GameObject>(mixUp->gameObject());
    engine::Image* locked =
        MakeImage("Locked", mixUp->gameObject(), "map_locked2", {0, 0}, {kButton, kButton});
    // Neither the locked picture nor the unlocked part is switched off here. Which of them shows
    // is left to the component, through these two references.
    more->mixUpLocked = engine::Ref<GameObject>(locked->gameObject());
    RectTransform* unlocked = MakeRect("Unlocked", mixUp->gameObject(), {0, 0}, {760, 240});
    more->mixUpUnlocked = engine::Ref<GameObject>(unlocked->gameObject());
    engine::Image* playImage =
        MakeImage("PlayNow", unlocked->gameObject(), "button_primary", {0, 0}, {520, 140});
    auto* play = playImage->gameObject()->AddComponent<engine::Button>();
    play->targetGraphic = playImage;
    auto* label = MakeRect("Label", playImage->gameObject(), {0, 6}, {440, 100})
                      ->gameObject()
                      ->AddComponent<UILocalisedText>();
    // The label holds a string id instead of a text, so its words come from the language in use.
    label->id = "boot_mixup";
    label->fontSize = Palette::FontSize::button;
    label->font = BoldFont;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = C(Palette::textLight);
    // The label lies over the button's picture, and without this it would be the label that
    // catches the touch.
    label->raycastTarget = false;
    more->playNowbutton = engine::Ref<engine::Button>(play);
    // Has the same place and size as MixUp, so the two would overlap if both had something to
    // show. It is an empty holder here.
    RectTransform* moreGames = MakeRect("MoreGames", root->gameObject(), {0, -150}, {760, 240});
    more->moreGames = engine::Ref<GameObject>(moreGames->gameObject());
    return more;
}

UIMapNotEnglish* BuildNotEnglishTemplate(GameObject* templates) {
    RectTransform* root = TopStrip("NotEnglish", templates, 260);
    auto* note = root->gameObject()->AddComponent<UIMapNotEnglish>();
    // Must match the strip height above, as in the "more" item.
    note->size = 260;
    engine::Text* message =
        MakeText("Message", root->gameObject(), "", Palette::FontSize::body, false, {0, -130}, {900, 200});
    note->message = engine::Ref<engine::Text>(message);
    return note;
}

} // namespace

// The list and the map component share the root object, and the scroll view, templates, progress
// indicator and pool are its children.
UIMap* MapLayout::Build(GameObject* parent) {
    RectTransform* root = MakeFill("Map", parent);
    GameObject* mapObject = root->gameObject();

    RectTransform* viewRt = MakeFill("ScrollView", mapObject);
    GameObject* view = viewRt->gameObject();
    // Cuts off the chapters that reach past the view. The same object is the viewport, so what is
    // clipped and what is scrolled share one rectangle.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    // The map stops dead at its ends instead of springing back.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->viewport = engine::Ref<RectTransform>(viewRt);
    // Zero tall to begin with: there is nothing to scroll until the content is given a height.
    RectTransform* content = TopStrip("Content", view, 0);
    scroll->content = engine::Ref<RectTransform>(content);
    auto* list = mapObject->AddComponent<UIMapScrollingList>();
    list->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
    list->bottomPadding = 48;

    // Templates wait under a hidden object; the map clones them as it builds its chapters.
    GameObject* templates = GameObject::Create("Templates", mapObject);
    // Switched off before the first template is made, so no template is ever active in the scene.
    // The templates keep their own active flag, which lets a clone show as soon as it has an
    // active parent.
    templates->SetActive(false);
    UIMapBossGlow* glow = BuildGlowTemplate(templates);
    engine::Image* blank = MakeImage("Blank", templates, "map_blank", {0, 0}, {kButton, kButton});
    blank->raycastTarget = false;
    UIMapPuzzleButton* button = BuildButtonTemplate(templates, glow);
    UIMapChapterNumber* number = BuildNumberTemplate(templates);
    UIMapProgressBar* bar = BuildBarTemplate(templates);

    auto* map = mapObject->AddComponent<UIMap>();
    map->mapScrollingList = engine::Ref<UIMapScrollingList>(list);
    map->mapChapterTemplate =
        engine::Ref<UIMapChapter>(BuildChapterTemplate(templates, blank->gameObject(), button, number, bar));
    map->mapMoreTemplate = engine::Ref<UIMapMore>(BuildMoreTemplate(templates));
    map->mapNotEnglishTemplate = engine::Ref<UIMapNotEnglish>(BuildNotEnglishTemplate(templates));
    RectTransform* indicator = MakeRect("OverallProgress", mapObject, {0, 0}, {600, 80});
    map->mapOverallProgressIndicator = engine::Ref<UIMapOverallProgressIndicator>(
        indicator->gameObject()->AddComponent<UIMapOverallProgressIndicator>());

    // The rings that flash around playable buttons.
    engine::Image* ring = MakeImage("Highlight", templates, "map_highlight", {0, 0}, {160, 160});
    // The ring is 160 wide around a 120 button and lies over it, so it must let presses through.
    ring->raycastTarget = false;
    // Hidden until "go": one flash that swells and fades out.
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "Idle";
    // A single key holds the ring invisible for as long as this state lasts.
    idle->AddKeys("", engine::AnimatedProperty::GraphicAlpha, {{0, 0}});
    auto flash = std::make_shared<engine::AnimationClip>();
    flash->name = "Flash";
    flash->length = 0.6f;
    // Full strength comes after 0.15 s, and the other 0.45 s fade it out. Meanwhile the scale runs
    // from 0.9 to 1.15, which takes the 160 ring from 144 to 184, wider than the button all the
    // way.
    flash->AddKeys("", engine::AnimatedProperty::GraphicAlpha, {{0, 0}, {0.15f, 1}, {0.6f, 0}});
    flash->AddKeys("", engine::AnimatedProperty::LocalScale, {{0, 0.9f}, {0.6f, 1.15f}});
    // Keeps the ring invisible even before the animator has applied its first key.
    ring->color.a = 0;
    auto* animator = ring->gameObject()->AddComponent<engine::Animator>();
    animator->AddState("Idle", idle).AddState("Flash", flash).AddTrigger("go");
    animator->AddTransition({"", "Flash", {{"go"}}, false, 1.0f});
    // Needs no trigger: it waits for the clip to play to its end, so each flash finishes before
    // the ring rests again.
    animator->AddTransition({"Flash", "Idle", {}, true, 1.0f});
    auto* highlight = ring->gameObject()->AddComponent<UIMapButtonHighlight>();
    // The pool stands outside the hidden templates so that it is active itself, while the ring it
    // copies stays among them.
    GameObject* poolObject = GameObject::Create("HighlightPool", mapObject);
    poolObject->AddComponent<RectTransform>();
    auto* pool = poolObject->AddComponent<UIMapButtonHighlightPool>();
    pool->originalObject = engine::Ref<UIMapButtonHighlight>(highlight);
    pool->initialCount = 5;
    map->mapButtonHighlightPool = engine::Ref<UIMapButtonHighlightPool>(pool);
    return map;
}

} // namespace scenes
