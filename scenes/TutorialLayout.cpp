#include "scenes/TutorialLayout.h"

#include "scenes/SceneBuilding.h"

#include "puzzle/Tutorial.h"
#include "puzzle/UITutorial.h"
#include "ui/Palette.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::RectTransform;

namespace scenes {

namespace {

// Where the panel stands: shown x, and its height per language (under the clue picture on the crossword
// screen, over the grid's top rows; on the map over the locked chapter above the first, so the first
// chapter's playable buttons stay in view).
constexpr float kShownX = 60;
constexpr float kShownXSpanish = 40;
constexpr float kPuzzleY = 200;
constexpr float kMapStepY = 60;

engine::Ref<engine::Transform> Marker(const char* name, GameObject* parent, float x, float y) {
    RectTransform* rt = MakeRect(name, parent, {x, y}, {0, 0});
    return engine::Ref<engine::Transform>(rt);
}

} // namespace

Tutorial* TutorialLayout::Build(GameObject* parent) {
    RectTransform* root = MakeFill("Tutorial", parent);
    GameObject* object = root->gameObject();
    auto* ui = object->AddComponent<UITutorial>();

    engine::Image* panel =
        MakeImage("Panel", object, "speech_panel", {UITutorial::offscreenX, kPuzzleY}, {760, 300});
    panel->raycastTarget = false;
    ui->gfx = engine::Ref<GameObject>(panel->gameObject());
    engine::Image* guide = MakeImage("Guide", panel->gameObject(), "tutorial_guide", {-400, -60}, {200, 200});
    guide->raycastTarget = false;
    ui->image = engine::Ref<GameObject>(guide->gameObject());
    // The text keeps inside the bubble's body (the panel's lower part is the tail) and clear of the guide.
    engine::Text* text =
        MakeText("Text", panel->gameObject(), "", Palette::FontSize::body, false, {30, 23}, {620, 210});
    ui->text = engine::Ref<engine::Text>(text);

    GameObject* markers = GameObject::Create("Markers", object);
    markers->AddComponent<RectTransform>();
    ui->xDefault = Marker("XDefault", markers, kShownX, 0);
    ui->xSpanish = Marker("XSpanish", markers, kShownXSpanish, 0);
    ui->yEnglish = Marker("YEnglish", markers, 0, kPuzzleY);
    ui->yGerman = Marker("YGerman", markers, 0, kPuzzleY);
    ui->yFrench = Marker("YFrench", markers, 0, kPuzzleY);
    ui->ySpanish = Marker("YSpanish", markers, 0, kPuzzleY);
    ui->yItalian = Marker("YItalian", markers, 0, kPuzzleY);
    ui->yMapStep = Marker("YMapStep", markers, 0, kMapStepY);

    auto* tutorial = object->AddComponent<Tutorial>();
    tutorial->ui = engine::Ref<UITutorial>(ui);
    return tutorial;
}

} // namespace scenes
