#include "puzzle/Tutorial.h"

#include "foundation/Boot.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UITutorial.h"
#include "puzzle/UIWordGrid.h"
#include "telemetry/Analytics.h"
#include "telemetry/PrivacyFlow.h"
#include "ui/UIMenuBar.h"
#include "ui/UIPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

#include <array>

namespace {

// Word indices of the tutorial puzzle per pair of steps (1-2, 3-4, ... 9-10), per language column:
// English (and any language without its own column), German, French, Spanish, Italian.
constexpr std::array<std::array<int, 5>, 5> kWords{{
    {5, 7, 4, 0, 5},
    {4, 2, 3, 8, 9},
    {9, 5, 5, 7, 2},
    {7, 11, 7, 4, 7},
    {1, 10, 1, 3, 6},
}};

// The column of the catalogue in play: a language whose catalogue is missing plays the English puzzle,
// so it is taught with the English column.
int LanguageColumn() {
    std::string language = Puzzles::PlayedCatalogueLanguage();
    if (language == "german") return 1;
    if (language == "french") return 2;
    if (language == "spanish") return 3;
    if (language == "italian") return 4;
    return 0;
}

int StepNumber(Tutorial::Step step) {
    return static_cast<int>(step);
}

bool IsSelectStep(Tutorial::Step step) {
    int n = StepNumber(step);
    return n >= 1 && n <= 9 && n % 2 == 1;
}

bool IsCompleteStep(Tutorial::Step step) {
    int n = StepNumber(step);
    return n >= 2 && n <= 10 && n % 2 == 0;
}

} // namespace

int Tutorial::TaughtWord(Step step) const {
    int index = GetWordIndex(step, LanguageColumn());
    if (index < 0) return -1;
    const Puzzles* puzzles = Puzzles::Find();
    const Puzzles::Puzzle* puzzle = puzzles ? puzzles->FindPuzzleWithNumber(PuzzleNumber) : nullptr;
    if (puzzle && index >= static_cast<int>(puzzle->words.size())) return -1;
    return index;
}

Tutorial::Step Tutorial::SkipSolvedWords(Step next) const {
    Progress* progress = Progress::Find();
    // A word already solved (a crossing filled it) has nothing left to teach, and a word the puzzle in
    // play doesn't have can't be taught: its select and complete steps count as done, or the player
    // would wait on a word they can't take.
    while (IsSelectStep(next)) {
        int index = TaughtWord(next);
        if (index < 0) {
            engine::Debug::LogWarning(
                engine::Format("[Tutorial] Puzzle {0} has no word {1} for step {2}; the step is passed over",
                               PuzzleNumber, GetWordIndex(next, LanguageColumn()), StepNumber(next)));
        } else if (!progress || !progress->IsCorrectWord(PuzzleNumber, index)) {
            break;
        }
        next = static_cast<Step>(StepNumber(next) + 2);
    }
    return next;
}

const char* Tutorial::StepName(Step step) {
    switch (step) {
    case Step::None:
        return "None";
    case Step::SelectWord1:
        return "SelectWord1";
    case Step::CompleteWord1:
        return "CompleteWord1";
    case Step::SelectWord2:
        return "SelectWord2";
    case Step::CompleteWord2:
        return "CompleteWord2";
    case Step::SelectWord3:
        return "SelectWord3";
    case Step::CompleteWord3:
        return "CompleteWord3";
    case Step::SelectWord4:
        return "SelectWord4";
    case Step::CompleteWord4:
        return "CompleteWord4";
    case Step::SelectWord5:
        return "SelectWord5";
    case Step::CompleteWord5:
        return "CompleteWord5";
    case Step::CompletePuzzle:
        return "CompletePuzzle";
    case Step::Map:
        return "Map";
    }
    return "None";
}

// ---- Lifecycle ----

void Tutorial::Awake() {
    Singleton::Awake();
    isOn = false;
    currentStep = Step::None;
}

void Tutorial::Start() {
    Singleton::Start();
    ListenTo(UIMenuBar::onSettingsButtonClick);
    ListenTo(UIMenuBar::onTokensButtonClick);
    ListenTo(UIMenuBar::onCoinsButtonClick);
    UIPuzzle::onBinUsed.Subscribe(this, [this](bool) {
        if (isOn && currentStep == Step::CompleteWord3 && !binUsed_) {
            binUsed_ = true;
            StartCoroutine(BinUsedCR());
        }
    });
    if (UITutorial* panel = ui.Get()) {
        if (engine::GameObject* gfx = panel->gfx.Get()) {
            gfx->SetActive(false);
            if (auto* t = engine::Transform::Of(gfx)) {
                engine::Vector3 p = t->LocalPosition();
                t->LocalPosition({UITutorial::offscreenX, p.y, p.z});
            }
        }
    }
}

void Tutorial::OnDestroy() {
    LetGoOfTopBar();
    if (InstanceExists() && Instance() == this) isOn = false;
    Singleton::OnDestroy();
}

// ---- Steps ----

void Tutorial::step(Step value) {
    if (value == currentStep) return;
    binUsed_ = false;
    if (StepNumber(value) > StepNumber(currentStep)) onNextStep.Raise();
    currentStep = value;
    if (value != Step::None) Analytics::TutorialStep(StepName(value));
}

void Tutorial::Begin() {
    Analytics::StartedTutorial();
    StartCoroutine(BeginCR());
}

void Tutorial::WordSelected() {
    if (!IsSelectStep(currentStep)) return;
    StartCoroutine(WordSelectedCR());
}

void Tutorial::WordCompleted() {
    if (!IsCompleteStep(currentStep)) return;
    StartCoroutine(WordCompletedCR(static_cast<Step>(StepNumber(currentStep) + 1)));
}

void Tutorial::HomeScreenShown() {
    StartCoroutine(HomeScreenShownCR());
}

void Tutorial::PuzzleSelected() {
    End();
}

void Tutorial::End() {
    Analytics::FinishedTutorial();
    StartCoroutine(EndCR());
    LetGoOfTopBar();
}

engine::Routine Tutorial::BeginCR() {
    isOn = true;
    step(SkipSolvedWords(Step::SelectWord1));
    // The speech panel waits for the boot overlay to go, and for the questions a first launch asks (the
    // privacy flow, the reminders' explainer) to be answered, then a little more: it is drawn above the
    // popups and would cover them.
    while (Boot::InstanceExists() || PrivacyFlow::IsDoingOnStart() || UIPopup::activePopup)
        co_await engine::NextFrame{};
    co_await engine::WaitForSeconds(0.5f);
    ShowPanel();
}

engine::Routine Tutorial::WordSelectedCR() {
    HidePanel();
    co_await engine::WaitForSeconds(0.5f);
    if (IsSelectStep(currentStep)) {
        step(static_cast<Step>(StepNumber(currentStep) + 1));
        // A quick player may have filled the word before its step came: it counts as done.
        Progress* progress = Progress::Find();
        if (progress && progress->IsCorrectWord(PuzzleNumber, GetWordIndexForCurrentStep()))
            StartCoroutine(WordCompletedCR(static_cast<Step>(StepNumber(currentStep) + 1)));
        else
            ShowPanel();
    }
}

engine::Routine Tutorial::WordCompletedCR(Step next) {
    HidePanel();
    co_await engine::WaitForSeconds(1.5f);
    step(SkipSolvedWords(next));
    if (currentStep != Step::CompletePuzzle) ShowPanel();
}

engine::Routine Tutorial::HomeScreenShownCR() {
    step(Step::Map);
    co_await engine::WaitForSeconds(1.0f);
    ShowPanel();
}

engine::Routine Tutorial::BinUsedCR() {
    HidePanel();
    co_await engine::WaitForSeconds(0.5f);
    if (binUsed_) ShowPanel();
}

engine::Routine Tutorial::EndCR() {
    HidePanel();
    isOn = false;
    currentStep = Step::None;
    co_await engine::NextFrame{};
}

// ---- What the crossword screen asks ----

int Tutorial::GetWordIndex(Step step, int languageColumn) {
    int n = StepNumber(step);
    if (n < 1 || n > 10) return -1;
    if (languageColumn < 0 || languageColumn > 4) languageColumn = 0;
    return kWords[static_cast<std::size_t>((n - 1) / 2)][static_cast<std::size_t>(languageColumn)];
}

int Tutorial::GetWordIndexForCurrentStep() const {
    return TaughtWord(currentStep);
}

std::optional<std::string> Tutorial::GetTextForCurrentStep() const {
    int n = StepNumber(currentStep);
    // after the bin, the bin step's panel says what the fill step of the second word said
    if (currentStep == Step::CompleteWord3 && binUsed_) return StringTable::Get("tutorial_step_4");
    if (n >= 1 && n <= 10) return StringTable::Get("tutorial_step_" + std::to_string(n));
    if (currentStep == Step::Map) return StringTable::Get("tutorial_step_11");
    return std::nullopt;
}

bool Tutorial::AddIsShown() const {
    int n = StepNumber(currentStep);
    return n >= 7 && n <= 11;
}

bool Tutorial::AddIsFree() const {
    int n = StepNumber(currentStep);
    return n >= 7 && n <= 10;
}

bool Tutorial::BinIsShown() const {
    int n = StepNumber(currentStep);
    return n == 5 || n == 6 || (n >= 9 && n <= 11);
}

bool Tutorial::BinIsFree() const {
    int n = StepNumber(currentStep);
    return n == 5 || n == 6 || n == 9 || n == 10;
}

// ---- Top bar ----

void Tutorial::ListenTo(engine::Event<>& topBarButtonClick) {
    topBar_.emplace_back(&topBarButtonClick, topBarButtonClick.Subscribe([this] { OnTopBarButtonClick(); }));
}

void Tutorial::OnTopBarButtonClick() {
    if (currentStep == Step::Map && PanelVisible()) End();
}

void Tutorial::LetGoOfTopBar() {
    for (auto& [event, token] : topBar_)
        event->Unsubscribe(token);
    topBar_.clear();
}

// ---- Panel ----

void Tutorial::ShowPanel() {
    if (UITutorial* panel = ui.Get()) panel->Show();
}

void Tutorial::HidePanel() {
    if (UITutorial* panel = ui.Get()) panel->Hide();
}

bool Tutorial::PanelVisible() const {
    UITutorial* panel = ui.Get();
    return panel && panel->visible();
}

// ---- Tester actions ----

void Tutorial::Debug_Begin() {
    isOn = true;
    currentStep = Step::None;
    Debug_NextStep();
}

void Tutorial::Debug_NextStep() {
    if (StepNumber(currentStep) > 10) return;
    step(static_cast<Step>(StepNumber(currentStep) + 1));
    if (auto* grid = engine::FindObjectOfType<UIWordGrid>()) grid->gridRefreshRequired = true;
    ShowPanel();
}

void Tutorial::Debug_ShowGfx() {
    if (auto* panel = engine::FindObjectOfType<UITutorial>()) panel->Show();
}

void Tutorial::Debug_HideGfx() {
    if (auto* panel = engine::FindObjectOfType<UITutorial>()) panel->Hide();
}
