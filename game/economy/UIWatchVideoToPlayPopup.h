#pragma once
// The offer to open a puzzle for a video when tokens are short.
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UIWatchVideoToPlayPopup : public UIPopup {
public:
    static constexpr int VIDEO = 1;
    static constexpr int GET_MORE = 2;
};
