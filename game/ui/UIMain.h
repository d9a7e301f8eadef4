#pragma once
// The root UI, in its least form until it lands: only the switch for all touch input, which the popup
// facade turns off while an outside screen or a video runs.
#include "foundation/Singleton.h"

#include "engine/core/Object.h"

namespace engine {
class EventSystem;
}

class UIMain : public Singleton<UIMain> {
public:
    // Turns every touch of the UI on or off.
    static void EventSystemEnabled(bool enabled);
    static bool IsEventSystemEnabled();

private:
    // The system switched off, kept so it can be found again (only enabled ones are current).
    static inline engine::Ref<engine::EventSystem> eventSystem;
};
