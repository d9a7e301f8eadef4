#pragma once
// The Apple sign-in button of the settings popup: a sign-in button that reads "sign_in_with_apple".
#include "online/UIFacebookConnect.h"

class UISIWA : public UIFacebookConnect {
public:
    UISIWA() { connectTextId = "sign_in_with_apple"; }
};
