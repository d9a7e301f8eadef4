#pragma once
// The settings popup.
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UISettingsPopup : public UIPopup {
public:
    static constexpr int FACEBOOK_CONNECT_SUCCEEDED = 1;
    static constexpr int FACEBOOK_CONNECT_FAILED = 2;
    static constexpr int FACEBOOK_DISCONNECT_SUCCEEDED = 3;
    static constexpr int MORE_APPS = 4;
    static constexpr int CREDITS = 5;
    static constexpr int HELP = 6;
    static constexpr int LANGUAGE = 7;
    static constexpr int MAP_MODE = 8;
    static constexpr int DELETE_ACCOUNT = 9;
};
