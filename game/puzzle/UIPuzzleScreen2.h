#pragma once
// The split-word screen as a screen (its play is UIPuzzle2). Its own work is the very first puzzle's
// how-to-play message and what follows the last word: recording the completion (16 puzzles complete a
// chapter), the completed popup, a daily reward that is due, and the way home; a replay ends with a
// message instead.
#include "ui/UIScreen.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class UIPuzzleScreen2 : public UIScreen {
public:
    // The how-to-play message was shown in this run.
    bool hasShownInfoPopup = false;

    void Awake() override;
    void OnShowCRCompleted() override;

    // The play's completion event.
    void OnPuzzleCompleted(int puzzleNumber, bool replaying);

private:
    void TakeInput(bool on);
    engine::Routine CompletionCR(int chapter, int puzzleNumber, bool replaying);
};
