#pragma once
// The offer to open a puzzle for a video when tokens are short, or to get more tokens.
#include "ui/UIPopup.h"

class UIWatchVideoToPlayPopup : public UIPopup {
public:
    static constexpr int WATCH_VIDEO = 1;
    static constexpr int GET_MORE = 2;

    // Logs the choice ("popup.watchToPlay") before the facade acts on it.
    void InvokeAction(int result) override;

    template <class V> void Fields(V&) {}
};
