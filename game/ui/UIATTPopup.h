#pragma once
// Explains the tracking-permission question before the system asks it. It also records itself in
// `popup` when it wakes.
#include "ui/UIPopup.h"

namespace engine {
class Text;
}

class UIATTPopup : public UIPopup {
public:
    static constexpr int OK = 1;

    static inline engine::Ref<UIATTPopup> popup;

    engine::Ref<engine::Text> messageText;
    template <class V> void Fields(V& v) {
        v("messageText", messageText);
    }

    void Awake() override {
        UIPopup::Awake();
        popup = this;
    }
    void Start() override;
};
