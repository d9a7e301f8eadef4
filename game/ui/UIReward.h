#pragma once
// One coin or token icon that flies to its counter; pooled, so a reward never makes objects per use.
#include "ui/UIObjectPoolObject.h"

#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

class UIReward : public UIObjectPoolObject {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Awake() override;
    // A flight still under way ends with its icon: nothing of it is called later.
    void OnDestroy() override;
    // A clone made while its template sleeps wakes later; the flight needs its group before that.
    void OnCreateObject() override { Awake(); }
};
