#pragma once
// The root UI, in its least form until it lands: the first screen at start (after 0.5 s every screen is
// hidden, and a frame later the home screen slides in) and the switch for all touch input, which the
// popup facade turns off while an outside screen or a video runs.
#include "foundation/Singleton.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class EventSystem;
}

class UIMain : public Singleton<UIMain> {
public:
    // How long the first screen waits for the managers to settle.
    static constexpr float FirstScreenDelay = 0.5f;

    void Start() override;

    // Turns every touch of the UI on or off.
    static void EventSystemEnabled(bool enabled);
    static bool IsEventSystemEnabled();

private:
    engine::Routine FirstScreenCR();

    // The system switched off, kept so it can be found again (only enabled ones are current).
    static inline engine::Ref<engine::EventSystem> eventSystem;
};
