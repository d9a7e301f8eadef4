#pragma once
// The device's back key (Escape on the desktop) as a static event, raised once for every frame in which
// the key goes down; the top bar decides what back means. It makes its own scene object after the
// first scene has loaded when the scenes don't hold one.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AndroidBackButton : public engine::Component {
public:
    static constexpr const char* ObjectName = "[Android Back Button]";

    static inline engine::Event<> onBackButtonPressed;

    // The start-up hook after the first scene: an object carrying the component when none exists.
    static void CreateIfMissing();
    static bool Exists();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};
