#pragma once
// The chapter rewards, after a boss (Puzzle) or from the home screen (Home).
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UIChapterRewardsPopup : public UIPopup {
public:
    enum class Mode { Puzzle = 0, Home = 1 };
    Mode mode = Mode::Puzzle;
};
