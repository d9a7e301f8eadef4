#pragma once
// The word-of-the-day completed popup.
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UIWOTDCompletedPopup : public UIPopup {
public:
};
