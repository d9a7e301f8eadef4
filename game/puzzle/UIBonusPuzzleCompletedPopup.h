#pragma once
// The rewards of a finished bonus puzzle.
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UIBonusPuzzleCompletedPopup : public UIPopup {
public:
    int puzzleNumber = 0;
    int coins = 0;
    int tokens = 0;
};
