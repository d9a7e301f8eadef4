#pragma once
// The tutorial's speech panel: a box with the step's text that slides in from the left and out again,
// placed higher or lower per language and for the map step.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

class UITutorial : public BaseSceneComponent {
public:
    static constexpr float offscreenX = -1500.0f;
    static constexpr float duration = 0.5f;

    engine::Ref<engine::GameObject> gfx;
    engine::Ref<engine::GameObject> image;
    engine::Ref<engine::Text> text;
    // Markers: the local x of the shown panel, and its local y per language and for the map step.
    engine::Ref<engine::Transform> xDefault, xSpanish;
    engine::Ref<engine::Transform> yEnglish, yGerman, yFrench, ySpanish, yItalian, yMapStep;
    template <class V> void Fields(V& v) {
        v("gfx", gfx);
        v("image", image);
        v("text", text);
        v("xDefault", xDefault);
        v("xSpanish", xSpanish);
        v("yEnglish", yEnglish);
        v("yGerman", yGerman);
        v("yFrench", yFrench);
        v("ySpanish", ySpanish);
        v("yItalian", yItalian);
        v("yMapStep", yMapStep);
    }

    void Start() override;
    void OnDestroy() override;

    bool visible() const;
    void Show();
    void Hide();
    float GetX() const;
    float GetYForCurrentStep() const;
    // Moves the panel (placed at the step's y) off the squares of the step's word.
    void KeepClearOfStepWord(engine::Transform* t) const;

private:
    engine::Routine HideCR();
    int showCount_ = 0;
};
