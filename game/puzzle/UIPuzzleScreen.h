#pragma once
// The crossword screen as a screen (its content is UIPuzzle). Its own work is what follows the last word
// of a puzzle: recording the completion with the boss, chapter and split-word unlocks it earns, then the
// completed popup, the daily reward, the chapter rewards after a boss, a chance of an extra-reward video,
// and the way home; and the shorter road after a bonus puzzle.
#include "ui/UIScreen.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class UIPuzzleScreen : public UIScreen {
public:
    // How long the finished grid animates before the completed popup.
    static constexpr float CompletionSeconds = 4.0f;

    void Start() override;
    void OnDestroy() override;

    // Handlers of the crossword's completion events.
    void OnCompletedPuzzle(int puzzleNumber, bool replaying);
    void UIPuzzle_OnCompletedBonusPuzzle(int puzzleNumber);
    // The end of a replayed puzzle (either mode): a message whose Ok goes home.
    static void ShowReplayComplete();

private:
    // Records a first-time (or not) completion against the puzzle's own chapter.
    void RecordCompletion(int chapter, int puzzleNumber);
    // The top bar's and this screen's input.
    void TakeInput(bool on);
    engine::Routine CompletionCR(int chapter, int puzzleNumber, bool replaying);
    engine::Routine AfterPopupCR(int chapter, int puzzleNumber, bool returnToHomeScreen);
    engine::Routine BonusCompletionCR(int puzzleNumber);
    // With input off: the grid's animation, then the sticker and bonus-found displays (when asked), then
    // any popup another feature opened meanwhile; input comes back at the end.
    engine::Routine WaitForQuietCR(bool displays);

    engine::EventToken completedToken_ = 0;
    engine::EventToken bonusToken_ = 0;
};
