#pragma once
// The first-puzzle tutorial: a step machine that tells the crossword screen which word the player must
// take next, which hint buttons show and whether they are free, and shows the speech panel for each step.
// It runs only in the launch that begins it; nothing is saved.
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class UITutorial;

class Tutorial : public Singleton<Tutorial> {
public:
    enum class Step {
        None = 0,
        SelectWord1 = 1,
        CompleteWord1 = 2,
        SelectWord2 = 3,
        CompleteWord2 = 4,
        SelectWord3 = 5,
        CompleteWord3 = 6,
        SelectWord4 = 7,
        CompleteWord4 = 8,
        SelectWord5 = 9,
        CompleteWord5 = 10,
        CompletePuzzle = 11,
        Map = 12
    };
    // The step's name as analytics gets it ("SelectWord1" ...).
    static const char* StepName(Step step);

    // The tutorial puzzle of chapter 1.
    static constexpr int PuzzleNumber = 8;

    engine::Ref<UITutorial> ui;
    // True while the tutorial runs; the home screen, top bar, settings, review prompt and adverts wait.
    static inline bool isOn = false;
    Step currentStep = Step::None;
    // Raised before the step moves forward (the word grid redraws).
    static inline engine::Event<> onNextStep;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Step step() const { return currentStep; }
    // A higher step raises onNextStep first; every step but None is reported.
    void step(Step value);

    void Begin();
    // Called by the crossword screen, while the tutorial is on, after a word was selected / solved.
    void WordSelected();
    void WordCompleted();
    // Called by the screen switcher once the home screen shows during the tutorial.
    void HomeScreenShown();
    // A puzzle button of the map was tapped: the tutorial is over.
    void PuzzleSelected();
    void End();

    // The word (index into the tutorial puzzle's words, by the language of the catalogue in play) for
    // this step; -1 outside the select and complete steps and when the puzzle has no such word.
    int GetWordIndexForCurrentStep() const;
    static int GetWordIndex(Step step, int languageColumn);
    // The string-table text of the step; none where the panel stays hidden.
    std::optional<std::string> GetTextForCurrentStep() const;

    bool AddIsShown() const;
    bool AddIsFree() const;
    bool BinIsShown() const;
    bool BinIsFree() const;

    // A top-bar button whose tap ends the tutorial at the map step once the panel shows (the start step
    // listens to settings, tokens and coins). End() lets go of them.
    void ListenTo(engine::Event<>& topBarButtonClick);
    void OnTopBarButtonClick();

    // Tester actions.
    void Debug_Begin();
    void Debug_NextStep();
    void Debug_ShowGfx();
    void Debug_HideGfx();

private:
    engine::Routine BeginCR();
    engine::Routine WordSelectedCR();
    engine::Routine WordCompletedCR(Step next);
    engine::Routine HomeScreenShownCR();
    engine::Routine EndCR();
    // The bin was used at its step: the panel comes back saying to fill the word.
    engine::Routine BinUsedCR();
    // The step's word in the puzzle in play, -1 when there is none.
    int TaughtWord(Step step) const;
    // `next`, or the first later select step whose word isn't solved yet and exists (CompletePuzzle
    // after the last).
    Step SkipSolvedWords(Step next) const;
    void ShowPanel();
    void HidePanel();
    bool PanelVisible() const;
    void LetGoOfTopBar();

    std::vector<std::pair<engine::Event<>*, engine::EventToken>> topBar_;
    bool binUsed_ = false; // at the bin step, once the bin has been used
};
