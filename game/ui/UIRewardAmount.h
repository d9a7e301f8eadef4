#pragma once
// The "+N" that rises and fades at a counter when currency is credited; pooled.
#include "ui/UIObjectPoolObject.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <functional>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

class UIRewardAmount : public UIObjectPoolObject {
public:
    // Seconds the text rises (it fades in over the first half and out over the second).
    static constexpr float kSeconds = 2.0f;

    engine::Ref<engine::Text> text; // set in the scene
    engine::Ref<engine::CanvasGroup> canvasGroup;
    template <class V> void Fields(V& v) {
        v("text", text);
        v("canvasGroup", canvasGroup);
    }

    void Awake() override;
    // An animation still under way ends with its object: nothing of it is called later.
    void OnDestroy() override;
    void OnCreateObject() override { Awake(); }

    // Places the text at the world position, shows "+amount", rises by `distance` world units and
    // calls `onDone` when it has faded out.
    void Animate(engine::Vector3 position, float distance, int amount, std::function<void()> onDone);
};
