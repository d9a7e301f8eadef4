#pragma once
// The home screen, in its least form until the home screen lands: a bare screen that records what a
// finished puzzle changed (for the map's progress animation to come) and can open the bonus-puzzles
// popup once it has slid in. No maps, strip or feature buttons yet.
#include "ui/UIScreen.h"

class UIHomeScreen : public UIScreen {
public:
    // What the next showing animates.
    struct PuzzleCompleted {
        int puzzle = 0;          // 0: nothing recorded
        int chapter = 0;         // the chapter that holds it
        int bossUnlocked = 0;    // the boss this completion made playable, 0 for none
        int chapterUnlocked = 0; // the chapter it opened, 0 for none
        bool isBoss = false;
        int word1 = -1; // map words it finished, -1 for none
        int word2 = -1;

        void Reset() { *this = PuzzleCompleted{}; }
    };

    PuzzleCompleted puzzleCompleted;
    bool isAnimatingProgress = false;
    bool showBonusPuzzlesPopup = false;

    void Hide(bool animate) override;
    void OnShowCRCompleted() override;

    // A classic puzzle finished for the first time.
    void PuzzleWasCompleted(int puzzle, int bossUnlocked, int chapterUnlocked);
    void ShowThenShowBonusPuzzlesPopup();
};
