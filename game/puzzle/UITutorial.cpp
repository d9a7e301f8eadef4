/*
 * Puts the current tutorial step's text into the panel and slides the panel between its marker and
 * a point off the left of the screen. Show sets text and height, moves the panel clear of the
 * step's squares, then starts the slide in. Hide runs a coroutine that slides it out and switches
 * it off afterwards. The two share showCount_, so a hide still waiting can tell that the panel has
 * been shown again.
 */
#include "puzzle/UITutorial.h"

#include "foundation/helpers/Try.h"
#include "foundation/text/Localisation.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIClueImageBig.h"
#include "puzzle/UIWordGrid.h"
#include "puzzle/UIWordGridCell.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <algorithm>

namespace {

// A marker left unset counts as position 0.
float LocalX(const engine::Ref<engine::Transform>& marker) {
    return marker ? marker->LocalPosition().x : 0.0f;
}

float LocalY(const engine::Ref<engine::Transform>& marker) {
    return marker ? marker->LocalPosition().y : 0.0f;
}

engine::Transform* PanelTransform(const engine::Ref<engine::GameObject>& gfx) {
    return gfx ? engine::Transform::Of(gfx.Get()) : nullptr;
}

void KillSlide(engine::Transform* t) {
    if (auto* tweens = engine::TweenService::Instance()) tweens->Kill(t);
}

} // namespace

void UITutorial::Start() {
    BaseSceneComponent::Start();
    // The big clue picture covers the guide's picture while it is open.
    UIClueImageBig::onShow.Subscribe(this, [this] {
        if (image) image->SetActive(false);
    });
    UIClueImageBig::onHide.Subscribe(this, [this] {
        if (image) image->SetActive(true);
    });
}

void UITutorial::OnDestroy() {
    BaseSceneComponent::OnDestroy();
}

bool UITutorial::visible() const {
    return gfx && gfx->ActiveSelf();
}

void UITutorial::Show() {
    engine::Transform* t = PanelTransform(gfx);
    if (!t) return;
    // Counted before the slide starts, so a HideCR still waiting sees a different number and
    // leaves the panel on.
    ++showCount_;
    const Tutorial* tutorial = Tutorial::Find();
    if (engine::Text* label = text.Get())
        label->text = (tutorial ? tutorial->GetTextForCurrentStep() : std::nullopt).value_or("");
    gfx->SetActive(true);
    engine::Vector3 p = t->LocalPosition();
    // The height starts afresh from the step's marker, so an earlier shift by KeepClearOfStepWord
    // never adds up. The x stays, and the slide begins wherever the panel is now.
    t->LocalPosition({p.x, GetYForCurrentStep(), p.z});
    KeepClearOfStepWord(t);
    KillSlide(t);
    // Read again because KeepClearOfStepWord may have changed the height.
    p = t->LocalPosition();
    engine::Tweens::LocalMove(t, {GetX(), p.y, p.z}, duration);
}

void UITutorial::Hide() {
    if (!PanelTransform(gfx)) return;
    StartCoroutine(HideCR());
}

engine::Routine UITutorial::HideCR() {
    engine::Transform* t = PanelTransform(gfx);
    if (!t) co_return;
    int shown = showCount_;
    KillSlide(t);
    engine::Vector3 p = t->LocalPosition();
    engine::Tweens::LocalMove(t, {offscreenX, p.y, p.z}, duration);
    co_await engine::WaitForSeconds(duration);
    // A Show during the slide out keeps the panel up.
    if (shown == showCount_ && gfx) gfx->SetActive(false);
}

void UITutorial::KeepClearOfStepWord(engine::Transform* t) const {
    // The panel must not hide the squares the step asks the player to tap (nor the letter a free hint
    // writes there): when it would, it moves just below them, or above them when below runs off screen.
    const Tutorial* tutorial = Tutorial::Find();
    engine::RectTransform* panel = engine::RectTransform::Of(gfx.Get());
    if (!tutorial || !panel) return;
    int index = tutorial->GetWordIndexForCurrentStep();
    if (index < 0) return;
    const UIWordGrid* grid = nullptr;
    for (UIWordGrid* g : engine::FindObjectsOfType<UIWordGrid>())
        if (g->gameObject()->ActiveInHierarchy()) grid = g;
    if (!grid) return;
    // The limits start inverted, so when no square is found top stays below bottom and the panel
    // is left alone.
    float top = -1e9f, bottom = 1e9f;
    for (const UIWordGrid::GridWord& word : grid->gridWords)
        if (word.index == index)
            for (const UIWordGridCell* cell : word.cells)
                if (auto* rt = cell ? engine::RectTransform::Of(cell->gameObject()) : nullptr) {
                    engine::Rect r = rt->WorldRect();
                    top = std::max(top, r.yMax());
                    bottom = std::min(bottom, r.yMin());
                }
    if (top < bottom) return;
    engine::Rect box = panel->WorldRect();
    // Only heights are compared, since the panel may still be off screen to the left at this
    // point. The height check also guards the division below.
    if (box.yMax() <= bottom || box.yMin() >= top || panel->Height() <= 0) return;
    const float perUnit = box.height / panel->Height(); // world pixels per local unit
    const float margin = 12.0f * perUnit;
    // With perUnit 1, a panel at 300 to 500 and squares at 400 to 460, down is 112 and the panel
    // ends at 188 to 388, 12 below the squares. A panel at 50 to 250 over squares at 150 to 210
    // would drop below 0, so it goes up 172 to start at 222.
    float down = box.yMax() - bottom + margin, up = top - box.yMin() + margin;
    float move = box.yMin() - down >= 0.0f ? -down : up;
    engine::Vector3 p = t->LocalPosition();
    t->LocalPosition({p.x, p.y + move / perUnit, p.z});
}

float UITutorial::GetX() const {
    if (Localisation::IsLanguageSpanish()) {
        Toolbox::Try::CatchNullReferenceException("xSpanish", xSpanish, true);
        return LocalX(xSpanish);
    }
    Toolbox::Try::CatchNullReferenceException("xDefault", xDefault, true);
    return LocalX(xDefault);
}

// The map step's marker wins over the language markers, and a language without a marker gets 0.
float UITutorial::GetYForCurrentStep() const {
    const Tutorial* tutorial = Tutorial::Find();
    if (tutorial && tutorial->step() == Tutorial::Step::Map) return LocalY(yMapStep);
    if (Localisation::IsLanguageEnglish()) return LocalY(yEnglish);
    if (Localisation::IsLanguageGerman()) return LocalY(yGerman);
    if (Localisation::IsLanguageFrench()) return LocalY(yFrench);
    if (Localisation::IsLanguageSpanish()) return LocalY(ySpanish);
    if (Localisation::IsLanguageItalian()) return LocalY(yItalian);
    return 0.0f;
}
