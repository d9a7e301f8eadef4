#include "scenes/PuzzleScreenLayout.h"

#include "puzzle/UIAnagramGrid.h"
#include "puzzle/UIAssistanceButton.h"
#include "puzzle/UIClueImage.h"
#include "puzzle/UIClueImageBig.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIWordGrid.h"
#include "puzzle/UIWordInfo.h"
#include "ui/Palette.h"
#include "ui/TouchBox.h"
#include "ui/UITouchBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr const char* kBold = "Bold.ttf";

engine::Color C(const Palette::Rgba& c) {
    return c.To<engine::Color>();
}

// A rect under `parent`, anchored and placed; pivot at its centre.
RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rt;
}

RectTransform* Fill(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Stretch();
    return rt;
}

engine::Image* AddImage(GameObject* o, const char* sprite, engine::Color color = engine::Color::White()) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = engine::Sprite(sprite);
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    return image;
}

engine::Text* AddText(GameObject* o, int size, engine::Color color, bool bold = true,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = color;
    text->font = bold ? kBold : "";
    text->alignment = alignment;
    text->raycastTarget = false;
    text->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    return text;
}

// ---- Grid ----

UIWordGrid* BuildGrid(GameObject* body) {
    // Placed by the controller at local y 712 above the screen's lower edge (see the body's pivot).
    RectTransform* gridRt = Rect("WordGrid", body, {0.5f, 0.0f}, {0, UIPuzzle::GridY}, {1040, 820});
    GameObject* gridObject = gridRt->gameObject();
    gridObject->AddComponent<engine::CanvasGroup>();
    auto* layout = gridObject->AddComponent<engine::GridLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;

    GameObject* pools = GameObject::Create("Pools", gridObject);
    pools->AddComponent<RectTransform>();
    // a layout element-free holder: the pools' clones wait here, inactive, outside the layout
    pools->SetActive(true);

    GameObject* cellTemplate = GameObject::Create("CellTemplate", pools);
    cellTemplate->AddComponent<RectTransform>()->SizeDelta({100, 100});
    cellTemplate->AddComponent<engine::Button>()->transition = engine::Selectable::Transition::None;
    cellTemplate->AddComponent<UIWordGridCell>();
    RectTransform* imageRt = Fill("Image", cellTemplate);
    AddImage(imageRt->gameObject(), "grid_letter");
    RectTransform* textRt = Fill("Text", cellTemplate);
    AddText(textRt->gameObject(), Palette::FontSize::gridLetter, C(Palette::textDark));
    for (const char* label : {"Cheat", "Across", "Down"}) {
        RectTransform* rt = Fill(label, cellTemplate);
        AddText(rt->gameObject(), Palette::FontSize::small, C(Palette::textMuted), false,
                std::string(label) == "Cheat" ? engine::TextAnchor::LowerRight
                                              : engine::TextAnchor::UpperLeft);
        rt->gameObject()->SetActive(false);
    }
    cellTemplate->SetActive(false);

    GameObject* blankTemplate = GameObject::Create("BlankTemplate", pools);
    blankTemplate->AddComponent<RectTransform>()->SizeDelta({100, 100});
    blankTemplate->AddComponent<UIBlank>();
    blankTemplate->SetActive(false);

    auto* cellPool = GameObject::Create("CellPool", pools)->AddComponent<UIWordGridCellPool>();
    cellPool->gameObject()->AddComponent<RectTransform>();
    cellPool->originalObject = cellTemplate->GetComponent<UIWordGridCell>();
    cellPool->initialCount = 64;
    auto* blankPool = GameObject::Create("BlankPool", pools)->AddComponent<UIBlankPool>();
    blankPool->gameObject()->AddComponent<RectTransform>();
    blankPool->originalObject = blankTemplate->GetComponent<UIBlank>();
    blankPool->initialCount = 64;

    // the pools sit beside the grid, not in its layout
    GameObject* holder = GameObject::Create("GridPools", body);
    holder->AddComponent<RectTransform>();
    pools->SetParent(holder);

    auto* grid = gridObject->AddComponent<UIWordGrid>();
    grid->gridLayoutGroup = layout;
    grid->canvasGroup = gridObject->GetComponent<engine::CanvasGroup>();
    grid->cellPool = cellPool;
    grid->blankPool = blankPool;
    grid->cellColour = C(Palette::gridSquare);
    return grid;
}

// ---- Letter pool ----

UIAnagramGrid* BuildPool(GameObject* body) {
    RectTransform* poolRt = Rect("LetterPool", body, {0.5f, 0.0f}, {0, 170}, {1240, 180});
    // twelve tiles need 1240 units; the pool is drawn a little smaller to fit the width
    poolRt->LocalScale({0.85f, 0.85f, 1});
    GameObject* poolObject = poolRt->gameObject();
    poolObject->AddComponent<engine::CanvasGroup>();
    auto* layout = poolObject->AddComponent<engine::GridLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;

    GameObject* holder = GameObject::Create("LetterPools", body);
    holder->AddComponent<RectTransform>();
    GameObject* tileTemplate = GameObject::Create("LetterTemplate", holder);
    tileTemplate->AddComponent<RectTransform>()->SizeDelta({112, 160});
    // the tile's own rect takes the touch: the letter rises out of it while held
    tileTemplate->AddComponent<engine::EmptyGraphic>();
    tileTemplate->AddComponent<engine::Button>()->transition = engine::Selectable::Transition::None;
    auto* tile = tileTemplate->AddComponent<UIAnagramGridCell>();
    tile->activeColour = C(Palette::poolTile);
    tile->inactiveColour = C(Palette::poolTileUsed);
    tile->letterColour = C(Palette::poolLetter);
    tile->pressedLetterColour = C(Palette::poolLetterPressed);
    RectTransform* imageRt = Rect("Image", tileTemplate, {0.5f, 0.5f}, {0, 0}, {100, 144});
    AddImage(imageRt->gameObject(), "pool_tile", C(Palette::poolTile))->raycastTarget = false;
    RectTransform* textRt = Fill("Text", imageRt->gameObject());
    AddText(textRt->gameObject(), Palette::FontSize::poolLetter, C(Palette::poolLetter));
    tileTemplate->SetActive(false);

    auto* tilePool = GameObject::Create("TilePool", holder)->AddComponent<UIAnagramGridCellPool>();
    tilePool->gameObject()->AddComponent<RectTransform>();
    tilePool->originalObject = tile;
    tilePool->initialCount = UIAnagramGrid::MaxNumCells;

    auto* pool = poolObject->AddComponent<UIAnagramGrid>();
    pool->gridLayoutGroup = layout;
    pool->canvasGroup = poolObject->GetComponent<engine::CanvasGroup>();
    pool->cellPool = tilePool;
    return pool;
}

// ---- Hint buttons ----

UIAssistanceButton* BuildHintButton(GameObject* body, const char* name, Vector2 position, const char* icon) {
    RectTransform* rt = Rect(name, body, {0.5f, 1.0f}, position, {250, 200});
    GameObject* o = rt->gameObject();
    auto* group = o->AddComponent<engine::CanvasGroup>();
    AddImage(o, "button_accent");
    auto* button = o->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;

    RectTransform* iconRt = Rect("Icon", o, {0.5f, 1.0f}, {0, -62}, {100, 100});
    AddImage(iconRt->gameObject(), icon)->type = engine::Image::Type::Simple;
    iconRt->GetComponent<engine::Image>()->raycastTarget = false;

    // coin and price sit as one centred pair with a small gap between them
    RectTransform* coinRt = Rect("Coin", o, {0.5f, 0.0f}, {-38, 52}, {50, 50});
    AddImage(coinRt->gameObject(), "icon_coin")->type = engine::Image::Type::Simple;
    coinRt->GetComponent<engine::Image>()->raycastTarget = false;
    RectTransform* priceRt = Rect("Price", o, {0.5f, 0.0f}, {44, 52}, {100, 56});
    auto* price = AddText(priceRt->gameObject(), Palette::FontSize::body, C(Palette::textLight), true,
                          engine::TextAnchor::MiddleLeft);
    RectTransform* freeRt = Rect("Free", o, {0.5f, 0.0f}, {0, 52}, {230, 56});
    auto* freeText = AddText(freeRt->gameObject(), Palette::FontSize::body, C(Palette::textLight));
    freeText->bestFit = true;
    freeText->minSize = Palette::FontSize::small;
    freeText->maxSize = Palette::FontSize::body;
    freeText->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;

    auto* hint = o->AddComponent<UIAssistanceButton>();
    hint->canvasGroup = group;
    hint->button = button;
    hint->coinImage = coinRt->gameObject();
    hint->coinText = price;
    hint->freeText = freeText;
    o->SetActive(false);
    return hint;
}

// ---- Clue picture ----

UIClueImage* BuildClue(GameObject* body) {
    RectTransform* rt = Rect("ClueImage", body, {0.5f, 1.0f}, {0, -420}, {440, 440});
    GameObject* o = rt->gameObject();
    auto* group = o->AddComponent<engine::CanvasGroup>();
    // the picture fills the frame's rounded opening and tucks 2 units under its edge, so the square
    // corners hide behind the frame (the opening sits 28 in at the sides, 24 at the top, 32 at the bottom)
    RectTransform* pictureRt = Rect("Picture", o, {0.5f, 0.5f}, {0, 4}, {388, 388});
    auto* picture = pictureRt->gameObject()->AddComponent<engine::RawImage>();
    RectTransform* frameRt = Fill("Frame", o);
    AddImage(frameRt->gameObject(), "frame_picture");
    auto* button = o->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;
    button->targetGraphic = frameRt->GetComponent<engine::Image>();
    auto* clue = o->AddComponent<UIClueImage>();
    clue->image = picture;
    clue->button = button;
    clue->canvasGroup = group;
    return clue;
}

UIClueImageBig* BuildClueBig(GameObject* body) {
    RectTransform* rt = Fill("ClueImageBig", body);
    GameObject* o = rt->gameObject();
    auto* group = o->AddComponent<engine::CanvasGroup>();
    auto* dimmer = o->AddComponent<engine::Image>();
    dimmer->color = C(Palette::popupDimmer);
    RectTransform* pictureRt = Rect("Picture", o, {0.5f, 0.5f}, {0, 4}, {988, 988});
    auto* picture = pictureRt->gameObject()->AddComponent<engine::RawImage>();
    picture->raycastTarget = false;
    RectTransform* frameRt = Rect("Frame", o, {0.5f, 0.5f}, {0, 0}, {1040, 1040});
    AddImage(frameRt->gameObject(), "frame_picture")->raycastTarget = false;
    // a touch anywhere closes the picture
    GameObject* area = Fill("TouchArea", o)->gameObject();
    area->AddComponent<TouchBox>();
    auto* touch = area->AddComponent<UITouchBox>();
    auto* big = o->AddComponent<UIClueImageBig>();
    big->image = picture;
    big->canvasGroup = group;
    big->fullScreenTouchBox = touch;
    return big;
}

} // namespace

UIPuzzle* PuzzleScreenLayout::Build(GameObject* canvas) {
    RectTransform* screenRt = Fill("PuzzleScreen", canvas);
    GameObject* screen = screenRt->gameObject();
    // The screen component runs the road after the last word.
    screen->AddComponent<UIPuzzleScreen>();

    RectTransform* bodyRt = Fill("Body", screen);
    // children placed by local position measure from the lower edge, as the grid's 712 expects
    bodyRt->Pivot({0.5f, 0.0f});
    GameObject* body = bodyRt->gameObject();
    body->AddComponent<engine::CanvasGroup>();
    AddImage(Fill("Background", body)->gameObject(), "background")->type = engine::Image::Type::Simple;

    UIClueImage* clue = BuildClue(body);
    UIAssistanceButton* add = BuildHintButton(body, "AddButton", {-395, -420}, "icon_hint_add");
    UIAssistanceButton* bin = BuildHintButton(body, "BinButton", {395, -420}, "icon_hint_bin");

    RectTransform* infoRt = Rect("WordInfo", body, {0.5f, 1.0f}, {0, -690}, {1000, 60});
    auto* infoText = AddText(infoRt->gameObject(), Palette::FontSize::body, C(Palette::textMuted), false);
    auto* info = infoRt->gameObject()->AddComponent<UIWordInfo>();
    info->text = infoText;
    infoRt->gameObject()->SetActive(false);

    RectTransform* bonusRt = Rect("BonusPuzzle", body, {0.5f, 1.0f}, {0, -420}, {700, 440});
    AddImage(bonusRt->gameObject(), "panel_inset", C(Palette::panel));
    RectTransform* phraseRt = Fill("Phrase", bonusRt->gameObject());
    auto* phrase = AddText(phraseRt->gameObject(), Palette::FontSize::heading, C(Palette::textDark));
    phrase->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    bonusRt->gameObject()->SetActive(false);

    UIWordGrid* grid = BuildGrid(body);
    UIAnagramGrid* pool = BuildPool(body);

    RectTransform* touchRt = Rect("TouchSquare", body, {0.5f, 0.0f}, {0, 170}, {1000, 120});
    auto* touchText = AddText(touchRt->gameObject(), Palette::FontSize::body, C(Palette::textMuted), false);
    touchText->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;

    UIClueImageBig* big = BuildClueBig(body);

    auto* puzzle = screen->AddComponent<UIPuzzle>();
    puzzle->wordGrid = grid;
    puzzle->clueImage = clue;
    puzzle->clueImageBig = big;
    puzzle->addButton = add;
    puzzle->binButton = bin;
    puzzle->anagramGrid = pool;
    puzzle->wordInfo = info;
    puzzle->canvasGroup = body->GetComponent<engine::CanvasGroup>();
    puzzle->touchSquareText = touchText;
    puzzle->bonusPuzzleRoot = bonusRt->gameObject();
    puzzle->bonusPuzzlePhraseText = phrase;
    body->SetActive(false);
    return puzzle;
}
