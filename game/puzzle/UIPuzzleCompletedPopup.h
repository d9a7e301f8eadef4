#pragma once
// The puzzle-completed popup: the rewards of a finished puzzle and the way on.
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UIPuzzleCompletedPopup : public UIPopup {
public:
    static constexpr int CONTINUE = 1;
    int chapterNumber = 0;
    int puzzleNumber = 0;
    int coins = 0;
    int tokens = 0;
    bool shardplay = false;
};
