#pragma once
// The top bar over the three screens, in its least form until the bar lands: only its input switch,
// which the completion flow turns off while a finished grid animates.
#include "foundation/Singleton.h"

#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

class UIMenuBar : public Singleton<UIMenuBar> {
public:
    // The bar's group (found below the bar at start when the scene gives none).
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Start() override;
    // Whether the bar takes taps.
    void BlocksRaycasts(bool blocks);
    bool BlocksRaycasts() const;

private:
    bool blocks_ = true;
};
