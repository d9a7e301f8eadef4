#pragma once
// A bar of the whole split-word map's progress, with its flag and text; the map keeps it hidden (each
// refresh switches it off).
#include "foundation/BaseSceneComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class UIMap2OverallProgressIndicator : public BaseSceneComponent {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Image> flag;
    engine::Ref<engine::Text> text;
    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("bar", bar);
        v("flag", flag);
        v("text", text);
    }

    void Refresh() { gameObject()->SetActive(false); }
};
