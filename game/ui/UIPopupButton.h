#pragma once
// A popup's button that reports its code: a tap calls OnButtonClick(code) on the popup above it (UIPopup
// on an object above, found when it wakes). Templates put it beside the Button.
#include "engine/core/Component.h"

class UIPopupButton : public engine::Component {
public:
    int code = 0;
    template <class V> void Fields(V& v) { v("code", code); }

    void Awake() override;
};
