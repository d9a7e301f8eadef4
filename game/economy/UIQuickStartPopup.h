#pragma once
// The quick-start offer: first letters for coins or a video. It is not in the registry: it records itself in
// `popup` when it wakes. In its least form until that feature lands: it shows, its close button and the
// background report CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UIQuickStartPopup : public UIPopup {
public:
    static constexpr int OK = 1;
    static constexpr int COINS = 2;
    static constexpr int VIDEO = 3;
    static constexpr int OkButton = 1;
    static constexpr int CoinsButton = 2;
    static constexpr int VideoButton = 4;

    static inline engine::Ref<UIQuickStartPopup> popup;
    int Coins = 0;
    int ButtonFlags = 0;

    void Awake() override {
        UIPopup::Awake();
        popup = this;
    }
};
