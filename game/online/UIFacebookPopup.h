#pragma once
// The social sign-in popup.
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UIFacebookPopup : public UIPopup {
public:
    static constexpr int CONNECT_SUCCEEDED = 1;
    static constexpr int CONNECT_FAILED = 2;
};
