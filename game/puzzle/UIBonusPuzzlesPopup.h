#pragma once
// The bonus puzzle slots; a slot reports its bonus puzzle number (above 5000).
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UIBonusPuzzlesPopup : public UIPopup {
public:
};
