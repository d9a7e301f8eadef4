/*
 * Runs one puzzle screen from opening to reward: SetPuzzle loads a puzzle by number and resets the
 * state, ChangeWord selects a word, and taps move letters between the pool of tiles and the
 * squares. A letter placed from the pool or by the add hint ends in CheckCurrentWord, which
 * records a solved word, pays its coins and, with no words left, starts completion. The linker
 * remembers which tile filled which square, so a letter can be taken back; a link must be read
 * before it is removed. A replay leaves the saved progress and the coin balance alone. Delayed
 * work looks the screen up again and compares the puzzle number before it acts.
 */
#include "puzzle/UIPuzzle.h"
#include "ui/UIPopup.h"

#include "ads/RewardedVideoHelper.h"
#include "economy/ChapterRewards.h"
#include "economy/Currency.h"
#include "economy/Economy.h"
#include "economy/StickerCollection.h"
#include "economy/UIWOTD.h"
#include "economy/WOTD.h"
#include "foundation/audio/Music.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/device/AppHistory.h"
#include "foundation/helpers/Routines.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "foundation/text/StringTable.h"
#include "puzzle/BonusPuzzles.h"
#include "puzzle/Progress.h"
#include "puzzle/PuzzleLetter.h"
#include "puzzle/PuzzleNumbers.h"
#include "puzzle/PuzzleSound.h"
#include "puzzle/Puzzles.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIAnagramGrid.h"
#include "puzzle/UIAssistanceButton.h"
#include "puzzle/UICellLinker.h"
#include "puzzle/UIClueImage.h"
#include "puzzle/UIClueImageBig.h"
#include "puzzle/UIWordGrid.h"
#include "puzzle/UIWordInfo.h"
#include "telemetry/Analytics.h"
#include "telemetry/CrashReporting.h"
#include "ui/UIScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The tutorial, while it runs.
Tutorial* RunningTutorial() {
    // Null stands for "no tutorial", so callers test the pointer alone.
    return Tutorial::isOn ? Tutorial::Find() : nullptr;
}

// The line is dropped when there is no crash reporting instance, so callers needn't check for one.
void CrashLog(const std::string& line) {
    if (CrashReporting* reporting = CrashReporting::Instance()) reporting->LogMessage(line);
}

Progress* ProgressOrNull() {
    return Progress::Find();
}

// Without an economy the reward is 0, which PayCoins then ignores.
int WordCoinReward() {
    const Economy* economy = Economy::Find();
    return economy ? economy->GetWordCoinReward() : 0;
}

// A word's coins are owed from the moment it is recorded: pending until they land on the counter.
void PayCoins(int amount, float delay) {
    if (amount > 0 && Currency::InstanceExists())
        Currency::Instance()->CreditPendingLater(Currency::PendingId::Word, CurrencyType::Coins, amount,
                                                 delay);
}

} // namespace

// ---- Lifecycle ----

void UIPuzzle::Awake() {
    Singleton<UIPuzzle>::Awake();
    cellLinker = gameObject()->GetComponent<UICellLinker>();
    // The linker is added here when the object doesn't carry one, because placing and taking back
    // letters both depend on it.
    if (!cellLinker) cellLinker = gameObject()->AddComponent<UICellLinker>();
    // Both vectors are scratch buffers that several methods refill. Their contents hold only until
    // the next call that fills them, so a method that needs a list for longer copies it first.
    wordGridCells.reserve(12);
    anagramGridCells.reserve(12);
}

// Both loops run endlessly and are started at each enabling. The idle timers restart from zero
// with them, so time before the screen was enabled doesn't count as idle time.
void UIPuzzle::OnEnable() {
    Singleton<UIPuzzle>::OnEnable();
    StartCoroutine(IdleTimerCR());
    StartCoroutine(HighlightCR());
}

void UIPuzzle::Start() {
    Singleton<UIPuzzle>::Start();
    // The present settings are passed as the fallback, and without the key they are left as they
    // are.
    if (RemoteConfig::FirebaseContainsKey("quickStart"))
        quickStartConfig = RemoteConfig::FirebaseGetObject("quickStart", quickStartConfig);
    if (GameSave::InstanceExists())
        gameSaveData =
            GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), GameSaveKey, true);

    if (UIWordGrid* grid = wordGrid.Get())
        grid->onButtonClick.Subscribe(this, [this](UIWordGridCell* c) { OnWordGridButtonClick(c); });
    if (UIAnagramGrid* pool = anagramGrid.Get())
        pool->onButtonClick.Subscribe(this, [this](UIAnagramGridCell* c) { OnAnagramGridButtonClick(c); });
    if (UIClueImage* clue = clueImage.Get())
        clue->onButtonClick.Subscribe(this, [this] { OnClueImageButtonClick(); });
    if (UIAssistanceButton* b = addButton.Get())
        b->onButtonClick.Subscribe(this, [this] { OnAddButtonButtonClick(); });
    if (UIAssistanceButton* b = binButton.Get())
        b->onButtonClick.Subscribe(this, [this] { OnBinButtonButtonClick(); });

    // the screen's fixed texts, in the run's language
    if (engine::Text* t = touchSquareText.Get()) t->text = StringTable::Get("touch_square").value_or("");
    // A missing text leaves the label empty rather than showing a key.
    for (UIAssistanceButton* b : {addButton.Get(), binButton.Get()})
        if (b && b->freeText) b->freeText->text = StringTable::Get("hint_free").value_or("");
    if (Economy::InstanceExists()) {
        if (UIAssistanceButton* b = addButton.Get(); b && b->coinText)
            b->coinText->text = std::to_string(Economy::Instance()->GetAddCost());
        if (UIAssistanceButton* b = binButton.Get(); b && b->coinText)
            b->coinText->text = std::to_string(Economy::Instance()->GetBinCost());
    }

    // The delegate holds a Ref and not `this`, because it can be called after the screen is gone;
    // it then answers that there is nothing to schedule.
    engine::Ref<UIPuzzle> self(this);
    NotificationAssistant::AddScheduleDelegate(
        [self]() -> std::optional<std::vector<NotificationAssistant::ScheduleInfo>> {
            const UIPuzzle* screen = self.Get();
            if (!screen) return std::nullopt;
            return screen->ScheduleNotifications(engine::DateTime::Now());
        });
}

void UIPuzzle::OnDestroy() {
    Singleton<UIPuzzle>::OnDestroy();
}

// Keeps the seconds since each kind of tap. The tap handlers set their own timer back to 0 and
// this loop adds the frame's time to all four.
engine::Routine UIPuzzle::IdleTimerCR() {
    timeSinceWordGridButtonClick = timeSinceAnagramGridButtonClick = 0;
    timeSinceAddButtonClick = timeSinceBinButtonClick = 0;
    for (;;) {
        co_await engine::NextFrame{};
        float dt = engine::Time::DeltaTime();
        timeSinceWordGridButtonClick += dt;
        timeSinceAnagramGridButtonClick += dt;
        timeSinceAddButtonClick += dt;
        timeSinceBinButtonClick += dt;
    }
}

// Draws attention to the hint buttons once the player has been idle. The check runs once per
// IdleSeconds, so the highlight comes between one and about two such periods after the last tap,
// and repeats each period while the idleness lasts.
engine::Routine UIPuzzle::HighlightCR() {
    for (;;) {
        co_await engine::WaitForSeconds(IdleSeconds);
        UIWordGrid* grid = wordGrid.Get();
        if (!grid || !grid->HasCurrentWord()) continue;
        // The smallest of the four timers is the time since the latest tap of any kind: with 12,
        // 3, 20 and 20 seconds it is 3.
        if (std::min({timeSinceWordGridButtonClick, timeSinceAnagramGridButtonClick, timeSinceAddButtonClick,
                      timeSinceBinButtonClick}) < IdleSeconds)
            continue;
        for (UIAssistanceButton* b : {addButton.Get(), binButton.Get()})
            if (b && b->IsVisible() && b->IsInteractable()) b->Highlight();
    }
}

// ---- Opening a puzzle ----

void UIPuzzle::SetPuzzle(int puzzleNumber, bool replay) {
    // Opens a puzzle and puts back everything the previous one may have left. The order matters:
    // links are dropped before the grids change, and the grid must hold the new puzzle before its
    // words are examined further down.
    CrashLog("[UIPuzzle] SetPuzzle puzzleNumber=" + std::to_string(puzzleNumber) +
             " replay=" + (replay ? "True" : "False"));
    // Links point at squares and tiles of the puzzle being left, so none may survive into the next
    // one.
    if (UICellLinker* linker = cellLinker.Get()) linker->Clear();
    replayBinUsed.clear();

    // Cleared first, so a number that leads to no puzzle leaves the screen without one; the tap
    // handlers and hints then return at their first check.
    currentPuzzle.reset();
    bool wordOfTheDay = PuzzleNumbers::IsWordOfTheDay(puzzleNumber);
    if (wordOfTheDay) {
        if (WOTD* day = WOTD::Find()) currentPuzzle = day->CreatePuzzle();
        if (!currentPuzzle) engine::Debug::LogWarning("[UIPuzzle] No word of the day to open");
    } else if (Puzzles* puzzles = Puzzles::Instance()) {
        // The word of the day was handled above, so what remains is a bonus or a numbered puzzle,
        // each with its own lookup.
        currentPuzzle = PuzzleNumbers::IsBonus(puzzleNumber) ? puzzles->GetBonusPuzzleWithNumber(puzzleNumber)
                                                             : puzzles->GetPuzzleWithNumber(puzzleNumber);
    }
    if (UIWOTD* panel = wotd.Get()) {
        if (wordOfTheDay && currentPuzzle)
            panel->Show();
        else
            panel->Hide();
    }
    CrashLog("[UIPuzzle.SetPuzzle] currentPuzzle=" +
             (currentPuzzle ? std::to_string(currentPuzzle->number) : std::string()));
    if (!currentPuzzle) return;

    Progress* progress = ProgressOrNull();
    currentWord.reset();
    replaying = replay;
    // A puzzle finished earlier opens as completed, which keeps StartCompletion from rewarding it
    // again. A replay opens as not completed, so its end is still announced.
    puzzleCompleted = !replay && progress && progress->IsCompletedPuzzle(puzzleNumber);
    // The completion coroutines fill these in; until then the puzzle has earned nothing.
    coinReward = tokenReward = 0;

    if (UIWordGrid* grid = wordGrid.Get()) grid->SetPuzzle(*currentPuzzle, replay);
    if (UIAnagramGrid* pool = anagramGrid.Get()) pool->ClearWord();

    bool bonus = PuzzleNumbers::IsBonus(puzzleNumber);
    // A bonus puzzle is clued by a phrase, carried in its `image` field, so the picture is hidden
    // and the big picture isn't loaded. The other kinds switch the picture back on, since a bonus
    // puzzle may have hidden it.
    if (engine::GameObject* root = bonusPuzzleRoot.Get()) root->SetActive(bonus);
    if (bonus) {
        if (engine::Text* t = bonusPuzzlePhraseText.Get()) t->text = currentPuzzle->image;
        if (UIClueImage* clue = clueImage.Get()) clue->gameObject()->SetActive(false);
    } else {
        if (UIClueImage* clue = clueImage.Get()) {
            clue->gameObject()->SetActive(true);
            clue->SetPuzzle(*currentPuzzle);
        }
        if (UIClueImageBig* big = clueImageBig.Get()) big->SetPuzzle(*currentPuzzle);
    }

    HideHintButtons();
    if (UIWordInfo* info = wordInfo.Get()) info->Hide();
    // The prompt to touch a square is pointless on a finished puzzle, and stays hidden at opening
    // while the tutorial runs.
    if (engine::Text* t = touchSquareText.Get())
        t->gameObject()->SetActive(!puzzleCompleted && !RunningTutorial());
    // Sets the usual height on each opening, because a word of the day moves the grid and the next
    // puzzle must not inherit that.
    PlaceWordGrid(GridY);

    bool classic = PuzzleNumbers::IsClassic(puzzleNumber);
    if (!replay && classic && !puzzleCompleted) {
        // A word every square of which is already shown (quick start, crossings, a stored state) is
        // solved now rather than left for the player to find nothing to do.
        FindOtherCompletedWords(0.25f, 1.0f);
        // If those words were the last ones, no further tap would come to trigger completion, so
        // it is started from here.
        if (wordGrid && wordGrid->GetNumWordsRemaining() == 0) StartCompletion();
        const AppHistory* history = AppHistory::Find();
        std::string firstVersion = history ? history->GetFirstLaunchVersion() : std::string();
        // The repair runs on the shared surrogate instead of this object, so it has to find the
        // screen again after its wait.
        if (!puzzleCompleted && NeedsFirstVersionRepair(firstVersion))
            Toolbox::Routines::surrogate()->StartCoroutine(FirstVersionRepairCR(puzzleNumber));
    }

    // An unfinished word of the day has its word 0 selected at once, with the pool open to taps,
    // so the player needn't touch a square first.
    if (wordOfTheDay) {
        WOTD* day = WOTD::Find();
        if (day && !day->IsComplete()) {
            ChangeWord(0);
            if (UIAnagramGrid* pool = anagramGrid.Get()) pool->BlocksRaycasts(true);
        }
        PlaceWordGrid(WordOfTheDayGridY);
    }

    if (!puzzleCompleted && IsQuickStartEligible(puzzleNumber, replay, engine::DateTime::UtcNow()))
        Toolbox::Routines::surrogate()->StartCoroutine(QuickStartOfferCR(puzzleNumber));

    // Play time is measured only from a fresh start: a classic puzzle already partly solved has
    // unknown earlier time, so it gets no start time and no duration is reported for it.
    startTime.reset();
    if (classic && !replay && !(progress && progress->IsPartiallyCompletedPuzzle(puzzleNumber)))
        startTime = static_cast<float>(engine::Time::ScaledTime());
}

// Changes the height alone; x and z keep the values they have.
void UIPuzzle::PlaceWordGrid(float y) {
    UIWordGrid* grid = wordGrid.Get();
    if (!grid) return;
    if (auto* t = engine::Transform::Of(grid->gameObject())) {
        engine::Vector3 p = t->LocalPosition();
        t->LocalPosition({p.x, y, p.z});
    }
}

// ---- Selecting a word ----

void UIPuzzle::ChangeWord(int index) {
    // Makes a word the current one in the grid, the pool and the info panel. The pool starts with
    // the word's full set of tiles and is then cut down to what is still needed, so this must run
    // after the grid has its new index.
    UIWordGrid* grid = wordGrid.Get();
    UIAnagramGrid* pool = anagramGrid.Get();
    if (!grid || !currentPuzzle) return;
    if (UICellLinker* linker = cellLinker.Get()) linker->Clear();
    grid->ChangeCurrentWordIndex(index);
    currentWord = Puzzles::GetWord(*currentPuzzle, index);

    if (pool) {
        pool->SetWord(*currentWord);
        // Decoys binned in an earlier visit to this word are removed again, because the pool was
        // just refilled.
        if (GetBinUsed(*currentWord))
            for (char16_t decoy : currentWord->extra)
                if (UIAnagramGridCell* cell = pool->FindCell(decoy)) pool->RemoveCell(cell);
        // A permanent square has used up its letter, so one tile goes for each such square. With 5
        // letters, 3 decoys and 1 permanent square, 7 of 8 tiles stay, or 4 if the bin was used.
        // The bin hint relies on this balance between tiles and open squares.
        grid->GetPermanentCellsForCurrentWord(wordGridCells);
        for (UIWordGridCell* square : wordGridCells)
            if (UIAnagramGridCell* cell = pool->FindCell(square->currentLetter)) pool->RemoveCell(cell);
    }
    if (UIWordInfo* info = wordInfo.Get()) {
        info->Show();
        info->SetWord(*currentWord);
    }
    // This shows the buttons and sets their free state; whether they react is set just after. The
    // bin stays inert for a word whose decoys are gone or that never had any.
    ShowHintButtons();
    if (UIAssistanceButton* b = addButton.Get()) b->Interactable(true);
    if (UIAssistanceButton* b = binButton.Get())
        b->Interactable(!GetBinUsed(*currentWord) && currentWord->extraLength > 0);
    if (engine::Text* t = touchSquareText.Get()) t->gameObject()->SetActive(false);
}

bool UIPuzzle::GetBinUsed(const Word& word) const {
    // In a replay the answer comes from a list emptied by SetPuzzle, so a bin used in the original
    // play doesn't count, and one used now isn't saved.
    if (replaying)
        return std::find(replayBinUsed.begin(), replayBinUsed.end(), word.index) != replayBinUsed.end();
    Progress* progress = ProgressOrNull();
    return progress && currentPuzzle && progress->IsBinUsed(currentPuzzle->number, word.index);
}

// Called again after a hint is used, since that may change whether the next one is free.
void UIPuzzle::ShowHintButtons() {
    if (Tutorial* tutorial = RunningTutorial()) {
        // the tutorial brings in each hint at its own step, free while it teaches it
        if (UIAssistanceButton* b = addButton.Get()) {
            if (tutorial->AddIsShown())
                b->Show(tutorial->AddIsFree());
            else
                b->Hide();
        }
        if (UIAssistanceButton* b = binButton.Get()) {
            if (tutorial->BinIsShown())
                b->Show(tutorial->BinIsFree());
            else
                b->Hide();
        }
        return;
    }
    bool free = IsHintFree();
    if (UIAssistanceButton* b = addButton.Get()) b->Show(free);
    if (UIAssistanceButton* b = binButton.Get()) b->Show(free);
}

void UIPuzzle::HideHintButtons() {
    if (UIAssistanceButton* b = addButton.Get()) b->Hide();
    if (UIAssistanceButton* b = binButton.Get()) b->Hide();
}

// ---- Taps ----

void UIPuzzle::OnWordGridButtonClick(UIWordGridCell* cell) {
    // A tap means one of two things. On a square outside the current word, or on a permanent one,
    // it selects a word; on an open square of the current word it takes the letter back.
    UIWordGrid* grid = wordGrid.Get();
    if (!currentPuzzle || !grid || !cell) return;
    CrashLog("[UIPuzzle] OnWordGridButtonClick wordGridCell=" + cell->ToString());
    timeSinceWordGridButtonClick = 0;

    if (cell->permanent || !grid->HasCurrentWord() || !grid->IsCellInCurrentWord(cell)) {
        Tutorial* tutorial = RunningTutorial();
        // The tutorial may dictate the word for its step whatever square was tapped. A negative
        // index means it has no demand, and the grid then picks the best word for the square.
        int index = tutorial ? tutorial->GetWordIndexForCurrentStep() : -1;
        if (index < 0) index = grid->GetBestWordIndexForCell(cell);
        // Tapping a permanent square can lead back to the word already selected. Stopping here
        // keeps the letters placed so far.
        if (index < 0 || index == grid->currentWordIndex) return;
        PlayPuzzleSound("PuzzleWordSelect");
        ChangeWord(index);
        // A full wrong word closes the pool to taps, so selecting another word must open it again.
        if (UIAnagramGrid* pool = anagramGrid.Get()) pool->BlocksRaycasts(true);
        if (tutorial) tutorial->WordSelected();
        return;
    }
    if (!UIWordGrid::DoesCellHaveLetter(cell)) return;
    PlayPuzzleSound("PuzzleKeyboard");
    grid->RemoveLetter(cell);
    UICellLinker* linker = cellLinker.Get();
    // The tile has to be looked up before the link is removed, or nothing would tell which tile to
    // show again.
    UIAnagramGridCell* tile = linker ? linker->GetLinkedCell(cell) : nullptr;
    if (linker) linker->Remove(cell);
    // a square with no tile behind it only loses its letter
    if (tile) tile->ShowLetter();
    // The word now has a free square, so the pool accepts taps again even if a wrong answer had
    // closed it.
    if (UIAnagramGrid* pool = anagramGrid.Get()) pool->BlocksRaycasts(true);
}

void UIPuzzle::OnAnagramGridButtonClick(UIAnagramGridCell* cell) {
    UIWordGrid* grid = wordGrid.Get();
    if (!currentPuzzle || !grid || !cell) return;
    CrashLog("[UIPuzzle] OnAnagramGridButtonClick anagramGridCell=" + cell->ToString());
    timeSinceAnagramGridButtonClick = 0;
    // no square to write into (no word, or a full one): the tile stays where it is
    UIWordGridCell* square = grid->HasCurrentWord() ? grid->GetCursorCell() : nullptr;
    if (!square || UIWordGrid::DoesCellHaveLetter(square)) return;
    PlayPuzzleSound("PuzzleKeyboard");
    // The tile is hidden, not removed: it stays in the pool, linked to its square, so a later tap
    // on the square can bring it back.
    cell->HideLetter();
    grid->SetLetter(square, cell->GetLetter());
    if (UICellLinker* linker = cellLinker.Get()) linker->Add(square, cell);
    // Must come last: a correct word clears the pool and deselects the word, so the tile and
    // square shouldn't be touched afterwards.
    CheckCurrentWord();
}

// ---- Checking ----

void UIPuzzle::CheckCurrentWord() {
    // Judges the current word after each letter set by a tile or the add hint. A correct word is
    // recorded, paid for and closed, and then the puzzle either goes on or completes.
    UIWordGrid* grid = wordGrid.Get();
    if (!grid || !currentPuzzle || !grid->HasCurrentWord()) return;
    int number = currentPuzzle->number;
    switch (grid->CheckCurrentWord()) {
    case UIWordGrid::CheckCurrentWordResult::Incomplete:
        // The new letter can finish a crossing word even though the current one still has gaps.
        FindOtherCompletedWords(0.25f, 1.0f);
        return;
    case UIWordGrid::CheckCurrentWordResult::Incorrect:
        // The word is full, so the pool is closed until a letter is taken back or another word is
        // selected.
        StartCoroutine(grid->AnimateIncorrectWord(grid->currentWordIndex, 0.25f));
        if (UIAnagramGrid* pool = anagramGrid.Get()) pool->BlocksRaycasts(false);
        return;
    case UIWordGrid::CheckCurrentWordResult::Correct:
        break;
    }
    int index = grid->currentWordIndex;
    Progress* progress = ProgressOrNull();
    // Progress is written before any animation starts, so leaving the screen early doesn't lose
    // the word.
    if (!replaying && progress) progress->SetCorrectWord(number, index);
    // The letters are read while the word is still the grid's current one; the sticker check
    // further down needs them.
    std::u16string letters = grid->GetLettersForCurrentWord();
    grid->SetCurrentWordCorrect();
    // Words finished by crossing follow one second behind: this word animates at 0.25 and drops
    // its coins at 1.0, the others at 1.25 and 2.0.
    FindOtherCompletedWords(1.25f, 2.0f);
    grid->StartCoroutine(grid->AnimateWord(index, 0.25f));
    if (!replaying && !PuzzleNumbers::IsWordOfTheDay(number)) {
        int reward = WordCoinReward();
        // The credit and the coin animation share the same delay, so the counter changes along
        // with the coins on screen. Replays and the word of the day earn none here.
        PayCoins(reward, 1.0f);
        grid->StartCoroutine(grid->SpawnCoinsForWord(index, 1.0f, reward));
    }
    if (UIAnagramGrid* pool = anagramGrid.Get()) pool->ClearWord();
    HideHintButtons();
    if (UIWordInfo* info = wordInfo.Get()) info->Hide();
    currentWord.reset();
    Tutorial* tutorial = RunningTutorial();
    // A word may find a sticker, and word 1 of a carrier its bonus puzzle (shown after the sticker).
    if (!Tutorial::isOn && !replaying && PuzzleNumbers::IsClassic(number)) {
        // The sticker check goes first, so that its display is already up when the bonus puzzle's
        // coroutine looks for it.
        CheckForSticker(letters);
        CheckForBonusPuzzle(number, index);
    }

    if (grid->GetNumWordsRemaining() != 0) {
        // The player must now pick the next word, so the prompt returns. In the tutorial it does
        // so only from the CompleteWord5 step on; the step read here is the one before
        // WordCompleted is told.
        if (engine::Text* t = touchSquareText.Get())
            if (!tutorial || tutorial->step() >= Tutorial::Step::CompleteWord5)
                t->gameObject()->SetActive(true);
    } else if (PuzzleNumbers::IsWordOfTheDay(number)) {
        // The word of the day is marked finished directly and doesn't go through StartCompletion,
        // so it raises no completion event and sets no puzzle reward.
        if (progress) progress->SetCompletedPuzzle(number);
        if (WOTD* found = WOTD::Find()) found->SetComplete();
    } else {
        StartCompletion();
    }
    // Told last, once progress and the screen are settled, because the tutorial may move to its
    // next step in response.
    if (tutorial) tutorial->WordCompleted();
}

// Shows a sticker when the solved letters match one the player doesn't own yet. Ownership is
// recorded in the callback, not here.
void UIPuzzle::CheckForSticker(const std::u16string& letters) {
    if (StickerCollection::InstanceDoesNotExist()) return;
    StickerCollection* album = StickerCollection::Instance();
    const Sticker* sticker = album->FindSticker(letters);
    if (!sticker || album->IsStickerOwned(*sticker)) return;
    // The callback can run after this method has returned, so it keeps its own copy instead of a
    // pointer into the album.
    Sticker found = *sticker;
    album->ShowStickerFound(found, [found] {
        if (StickerCollection* owner = StickerCollection::Find()) owner->SetStickerOwned(found);
    });
}

void UIPuzzle::CheckForBonusPuzzle(int puzzleNumber, int wordIndex) {
    if (BonusPuzzles::InstanceDoesNotExist()) return;
    BonusPuzzles* bonus = BonusPuzzles::Instance();
    std::optional<int> found = bonus->CheckForBonusPuzzle(puzzleNumber, wordIndex);
    if (!found || bonus->HasFoundBonusPuzzle(*found)) return;
    // Recorded before it is shown, so the find is kept if the screen closes first, and the same
    // word can't announce it twice.
    bonus->FoundBonusPuzzle(*found);
    StartCoroutine(ShowBonusPuzzleFoundCR(*found));
}

// Waits a frame, then for as long as a sticker is on show, and finds the bonus manager afresh
// afterwards since it may have gone during the wait.
engine::Routine UIPuzzle::ShowBonusPuzzleFoundCR(int bonusPuzzleNumber) {
    co_await engine::NextFrame{};
    // A sticker found by the same word shows first.
    engine::WaitWhile stickerShowing([] {
        return StickerCollection::InstanceExists() && StickerCollection::Instance()->IsShowingStickerFound();
    });
    co_await stickerShowing;
    if (BonusPuzzles* found = BonusPuzzles::Find()) found->ShowBonusPuzzleFound(bonusPuzzleNumber, {});
}

void UIPuzzle::StartCompletion() {
    // The flag makes completion happen once, though several paths can reach the last word: a
    // solved word, opening, quick start and the repair.
    if (!currentPuzzle || puzzleCompleted) return;
    if (PuzzleNumbers::IsBonus(currentPuzzle->number))
        StartCoroutine(BonusPuzzleCompletedCR());
    else
        StartCoroutine(PuzzleCompletedCR());
}

// Settles words whose squares were filled through other words. `wait1` delays the animation and
// `wait2` the coins and their credit.
void UIPuzzle::FindOtherCompletedWords(float wait1, float wait2) {
    UIWordGrid* grid = wordGrid.Get();
    if (!grid || !currentPuzzle) return;
    int number = currentPuzzle->number;
    grid->FindOtherCompletedWords([this, grid, number, wait1, wait2](int index) {
        grid->SetWordCorrect(index);
        grid->StartCoroutine(grid->AnimateWord(index, wait1));
        // In a replay such a word is still marked and animated, but nothing is saved or paid.
        if (replaying) return;
        if (Progress* progress = ProgressOrNull()) progress->SetCorrectWord(number, index);
        int reward = WordCoinReward();
        PayCoins(reward, wait2);
        grid->StartCoroutine(grid->SpawnCoinsForWord(index, wait2, reward));
    });
}

void UIPuzzle::CrashReportingLog() {
    // Building the record can throw, for instance when dump() meets text that isn't valid UTF-8.
    // The error is logged instead, so that a diagnostic never stops the hint that asked for it.
    try {
        nlohmann::ordered_json record;
        record["puzzle"] = currentPuzzleNumber();
        const Word* word = anagramGrid ? anagramGrid->CurrentWord() : nullptr;
        record["word"] = word ? PuzzleLettersText(word->letters) : std::string();
        CrashLog("[UIPuzzle] " + record.dump());
    } catch (const std::exception& e) {
        CrashLog(std::string("[UIPuzzle] ") + e.what());
    }
    if (UIWordGrid* grid = wordGrid.Get()) grid->CrashReportingLog();
    if (UIAnagramGrid* pool = anagramGrid.Get()) pool->CrashReportingLog();
}

// ---- Hints ----

bool UIPuzzle::IsHintFree() const {
    // Replays come first: their hints are free whatever the puzzle. The chapter reward's free
    // hints cover neither the word of the day nor bonus puzzles.
    if (replaying) return true;
    if (!ChapterRewards::InstanceExists() || !ChapterRewards::Instance()->IsHintFree()) return false;
    return !currentPuzzle || (!PuzzleNumbers::IsWordOfTheDay(currentPuzzle->number) &&
                              !PuzzleNumbers::IsBonus(currentPuzzle->number));
}

// Returns true when the hint may go ahead, having taken the price if there was one. Holding
// exactly the price is enough: at a price of 50, 50 coins leave 0, while 49 bring up the popup and
// nothing is taken.
bool UIPuzzle::ChargeHint(int price) {
    if (IsHintFree()) return true;
    Currency* currency = Currency::Find();
    if (!currency || currency->coins() < price) {
        if (showNotEnoughCoinsPopup) showNotEnoughCoinsPopup();
        PlayPuzzleSound("NotEnoughCurrency");
        return false;
    }
    currency->DecreaseBy(CurrencyType::Coins, price);
    return true;
}

// Finds a tile with the letter that isn't sitting in a square. It refills anagramGridCells, so a
// caller must not be looping over that buffer at the time.
UIAnagramGridCell* UIPuzzle::FindUnlinkedPoolCell(char16_t letter) {
    UIAnagramGrid* pool = anagramGrid.Get();
    UICellLinker* linker = cellLinker.Get();
    if (!pool) return nullptr;
    pool->GetCells(anagramGridCells);
    for (UIAnagramGridCell* cell : anagramGridCells)
        if (cell->GetLetter() == letter && !(linker && linker->IsLinked(cell))) return cell;
    return nullptr;
}

// Finds a filled square with the wrong letter, or with that particular wrong letter if one is
// given. The search begins at a random square and wraps round: with 4 squares and a start of 2 it
// looks at 2, 3, 0, 1. Empty squares don't count as wrong.
UIWordGridCell* UIPuzzle::FindWrongSquare(const std::vector<UIWordGridCell*>& squares,
                                          std::optional<char16_t> letter) {
    int n = static_cast<int>(squares.size());
    if (n == 0) return nullptr;
    int start = engine::Random::Range(0, n);
    for (int k = 0; k < n; ++k) {
        UIWordGridCell* square = squares[static_cast<std::size_t>((start + k) % n)];
        if (square->currentLetter == 0 || square->currentLetter == square->correctLetter) continue;
        if (letter && square->currentLetter != *letter) continue;
        return square;
    }
    return nullptr;
}

// Empties a square filled from the pool: its tile goes back into the pool, or (removeTile) is used up.
void UIPuzzle::TakeBackSquare(UIWordGridCell* square, bool removeTile) {
    UIWordGrid* grid = wordGrid.Get();
    UIAnagramGrid* pool = anagramGrid.Get();
    UICellLinker* linker = cellLinker.Get();
    // Read before the link is removed below; afterwards the tile couldn't be found.
    UIAnagramGridCell* tile = linker ? linker->GetLinkedCell(square) : nullptr;
    if (grid) grid->RemoveLetter(square);
    if (linker) linker->Remove(square);
    if (tile && pool) {
        if (removeTile)
            pool->RemoveCell(tile);
        else
            tile->ShowLetter();
    }
    if (pool) pool->BlocksRaycasts(true);
}

void UIPuzzle::OnAddButtonButtonClick() {
    if (!currentPuzzle) return;
    CrashLog("[UIPuzzle] OnAddButtonButtonClick");
    timeSinceAddButtonClick = 0;
    if (puzzleCompleted || !wordGrid || !wordGrid->HasCurrentWord()) return;
    // the hint is paid for only when it has a square to reveal and a letter to take
    if (!CanUseAdd()) {
        engine::Debug::Log("[UIPuzzle] The add hint has nothing to reveal here");
        return;
    }
    Tutorial* tutorial = RunningTutorial();
    bool free = tutorial && tutorial->AddIsFree();
    const Economy* economy = Economy::Find();
    // The charge is made inside this condition, so it has to stay the last test: anything that
    // could still refuse the hint after it would cost the player coins for nothing. A hint the
    // tutorial gives free skips it.
    if (!free && !ChargeHint(economy ? economy->GetAddCost() : 0)) return;
    UseAdd();
}

void UIPuzzle::OnBinButtonButtonClick() {
    if (!currentPuzzle) return;
    CrashLog("[UIPuzzle] OnBinButtonButtonClick");
    timeSinceBinButtonClick = 0;
    if (puzzleCompleted || !wordGrid || !wordGrid->HasCurrentWord() || !currentWord || !anagramGrid) return;
    // only a pool that still holds a decoy is worth paying for
    wordGrid->GetNonPermanentCellsForCurrentWord(wordGridCells);
    // Tiles placed in squares still count on both sides, so a surplus of tiles means decoys. With
    // 4 open squares, 7 tiles hold 3 decoys, while 4 tiles hold none and the tap costs nothing.
    if (anagramGrid->numCells <= static_cast<int>(wordGridCells.size())) return;
    Tutorial* tutorial = RunningTutorial();
    bool free = tutorial && tutorial->BinIsFree();
    const Economy* economy = Economy::Find();
    if (!free && !ChargeHint(economy ? economy->GetBinCost() : 0)) return;
    UseBin();
}

// Picks the square the add hint reveals: the first empty one in the given order. Null means that
// every given square is filled.
UIWordGridCell* UIPuzzle::FindAddTarget(const std::vector<UIWordGridCell*>& squares) {
    UIWordGrid* grid = wordGrid.Get();
    UIWordGridCell* target = nullptr;
    for (UIWordGridCell* square : squares)
        if (square->currentLetter == 0) {
            target = square;
            break;
        }
    // a two-word answer gets the first letter of its second word early
    if (target && grid && grid->CurrentWordHasSplit() && target != grid->GetCellForCurrentWord(0)) {
        // The jump is made only once the answer's first square is no longer the target. With the
        // second word starting at square 3 and only square 0 filled, the hint goes to 3 rather
        // than 1; once 3 is filled, it goes to 1.
        UIWordGridCell* split = grid->GetSplitCellForCurrentWord();
        if (split && split != target && !split->permanent && split->currentLetter == 0) target = split;
    }
    return target;
}

// Goes through the same choices as UseAdd without changing anything, so that payment follows only
// a hint that can work. A change to how UseAdd picks its square or tile must be made here too.
bool UIPuzzle::CanUseAdd() {
    UIWordGrid* grid = wordGrid.Get();
    if (!grid || !anagramGrid || !grid->HasCurrentWord()) return false;
    grid->GetNonPermanentCellsForCurrentWord(wordGridCells);
    std::vector<UIWordGridCell*> squares = wordGridCells;
    UIWordGridCell* target = FindAddTarget(squares);
    // With every square filled, the hint can still replace a wrong letter, so one wrong square is
    // enough.
    if (!target)
        return std::any_of(squares.begin(), squares.end(), [](const UIWordGridCell* c) {
            return c->currentLetter != 0 && c->currentLetter != c->correctLetter;
        });
    char16_t letter = target->correctLetter;
    // The letter must come from somewhere: a free tile, or else a square where it is wrongly
    // placed.
    if (FindUnlinkedPoolCell(letter)) return true;
    return std::any_of(squares.begin(), squares.end(), [letter](const UIWordGridCell* c) {
        return c->currentLetter == letter && c->correctLetter != letter;
    });
}

void UIPuzzle::UseAdd() {
    UIWordGrid* grid = wordGrid.Get();
    UIAnagramGrid* pool = anagramGrid.Get();
    if (!grid || !pool || !grid->HasCurrentWord() || !currentPuzzle) return;
    CrashReportingLog();
    // Raised before the buttons are refreshed, so if a listener changes whether hints are free,
    // the buttons show it.
    onAddUsed.Raise(replaying);
    if (!RunningTutorial()) ShowHintButtons();
    PlayPuzzleSound("HintAdd");

    grid->GetNonPermanentCellsForCurrentWord(wordGridCells);
    // A copy, because wordGridCells is shared and may be refilled while these squares are still in
    // use.
    std::vector<UIWordGridCell*> squares = wordGridCells;
    UIWordGridCell* target = FindAddTarget(squares);

    if (!target) {
        // the word is full and wrong: a wrong square gives its letter back and takes the right one
        target = FindWrongSquare(squares, std::nullopt);
        if (!target) {
            CrashLog("[UIPuzzle] Calling wordGrid.RemoveLetter (2) will a null cell");
            CrashReportingLog();
            return;
        }
        // The wrong letter belongs elsewhere in the word or is a decoy, so its tile returns to the
        // pool instead of being used up.
        TakeBackSquare(target, false);
    }

    // One tile is used up for the revealed square. Take CAT filled in as TAC with the first square
    // chosen: T has gone back to the pool, C's only tile sits in the last square, so that square
    // is emptied and the tile removed. C becomes permanent in front, and T waits in the pool.
    char16_t letter = target->correctLetter;
    if (UIAnagramGridCell* tile = FindUnlinkedPoolCell(letter)) {
        pool->RemoveCell(tile);
    } else if (UIWordGridCell* wrong = FindWrongSquare(squares, letter)) {
        // every tile with the letter sits in a wrong square: that square gives it up
        TakeBackSquare(wrong, true);
    } else {
        CrashLog("[UIPuzzle] Calling anagramGrid.RemoveCell (1) will a null cell");
        CrashReportingLog();
    }

    grid->SetLetter(target, letter);
    // Permanent squares can't be emptied by a tap and are left out of later hints.
    grid->SetCellPermanent(target);
    // The letter is saved by its position within the word, not by its square, so the word's index
    // goes with it.
    if (!replaying)
        if (Progress* progress = ProgressOrNull())
            progress->SetPermanentLetter(currentPuzzle->number, grid->currentWordIndex,
                                         grid->GetIndexOfCellInCurrentWord(target));
    // The revealed letter may have completed the word or a crossing one.
    CheckCurrentWord();
}

void UIPuzzle::UseBin() {
    UIWordGrid* grid = wordGrid.Get();
    UIAnagramGrid* pool = anagramGrid.Get();
    if (!grid || !pool || !grid->HasCurrentWord() || !currentWord || !currentPuzzle) return;
    onBinUsed.Raise(replaying);
    if (!RunningTutorial()) ShowHintButtons();
    PlayPuzzleSound("HintBin");
    // The bin works once per word, so the button is disabled before anything else can return
    // early.
    if (UIAssistanceButton* b = binButton.Get()) b->Interactable(false);

    grid->GetNonPermanentCellsForCurrentWord(wordGridCells);
    if (pool->numCells == static_cast<int>(wordGridCells.size())) return;
    UICellLinker* linker = cellLinker.Get();
    for (char16_t decoy : currentWord->extra) {
        // A tile still in the pool is taken first, which leaves the player's placed letters alone
        // when the same letter is available there.
        UIAnagramGridCell* tile = FindUnlinkedPoolCell(decoy);
        if (!tile) {
            pool->GetCells(anagramGridCells);
            for (UIAnagramGridCell* cell : anagramGridCells) {
                UIWordGridCell* square = linker ? linker->GetLinkedCell(cell) : nullptr;
                // The decoy was placed by the player, so its square is emptied too. A square where
                // the letter is right is passed over: if the word has an E of its own in place and
                // a decoy E, the correct one stays.
                if (cell->GetLetter() == decoy && square && square->currentLetter != square->correctLetter) {
                    grid->RemoveLetter(square);
                    pool->BlocksRaycasts(true);
                    linker->Remove(square);
                    tile = cell;
                    break;
                }
            }
        }
        if (tile) pool->RemoveCell(tile);
    }
    if (!replaying) {
        // ChangeWord reads this back through GetBinUsed, so the decoys stay away when the word is
        // selected again.
        if (Progress* progress = ProgressOrNull())
            progress->SetBinUsed(currentPuzzle->number, grid->currentWordIndex);
    } else {
        replayBinUsed.push_back(grid->currentWordIndex);
    }
}

void UIPuzzle::OnClueImageButtonClick() {
    if (!currentPuzzle) return;
    // Once the word of the day is solved, its picture no longer opens.
    if (PuzzleNumbers::IsWordOfTheDay(currentPuzzle->number) && WOTD::InstanceExists() &&
        WOTD::Instance()->IsComplete())
        return;
    if (UIClueImageBig* big = clueImageBig.Get()) big->Show();
}

// ---- Quick start ----

bool UIPuzzle::IsQuickStartEligible(int puzzleNumber, bool replay, const engine::DateTime& utcNow) const {
    // Quick start is offered for untouched classic puzzles beyond chapter 1, and not before the
    // saved time of the next offer has passed.
    if (!PuzzleNumbers::IsClassic(puzzleNumber) || quickStartConfig.disabled || replay) return false;
    if (!(gameSaveData->quickStart.whenNext < utcNow)) return false;
    Progress* progress = ProgressOrNull();
    if (!progress || progress->GetCurrentChapter() <= 1) return false;
    return !progress->IsCompletedPuzzle(puzzleNumber) && !progress->IsPartiallyCompletedPuzzle(puzzleNumber);
}

std::optional<UIPuzzle::QuickStartOffer> UIPuzzle::MakeQuickStartOffer() const {
    QuickStartOffer offer;
    offer.cost = quickStartConfig.cost;
    // The first use is offered as a plain confirmation, with no coins or video asked for. The
    // count grows only when a quick start is used, so declining keeps this form for the next
    // offer.
    if (gameSaveData->quickStart.count == 0) {
        offer.confirm = true;
        return offer;
    }
    const Currency* currency = Currency::Find();
    int coins = currency ? currency->coins() : 0;
    // The balance must exceed both numbers, not just reach them: with a cost of 100 and a
    // threshold of 250, 250 coins don't bring up the coin choice but 251 do. Accepting later
    // checks the cost alone.
    offer.coins = coins > std::max(quickStartConfig.cost, quickStartConfig.threshold);
    offer.video = RewardedVideoHelper::CanShow("quickstart");
    if (!offer.coins && !offer.video) return std::nullopt;
    return offer;
}

engine::Routine UIPuzzle::QuickStartOfferCR(int puzzleNumber) {
    co_await engine::WaitForSeconds(1.0f);
    if (!InstanceExists()) co_return;
    UIPuzzle* self = Instance();
    // The player may have moved to another puzzle during the second's wait, and the offer was
    // judged for this one only.
    if (self->currentPuzzleNumber() == puzzleNumber) self->OfferQuickStart();
}

void UIPuzzle::OfferQuickStart() {
    // A selected word means the player has already begun, so the offer would interrupt.
    if (wordGrid && wordGrid->HasCurrentWord()) return;
    UIScreen* screen = gameObject()->GetComponentInParent<UIScreen>(true);
    if (screen && (!screen->visible() || screen->isHiding)) return;
    // Popups don't queue: an offer that would cover another popup is not made.
    if (UIPopup::activePopup) return;
    if (!showQuickStartPopup) return; // no popup facade to ask through
    std::optional<QuickStartOffer> offer = MakeQuickStartOffer();
    if (!offer) return;
    // The next offer is put off as soon as this one is made, whatever the answer, and saved at
    // once so that a restart doesn't bring it back early.
    gameSaveData->quickStart.whenNext = engine::DateTime::UtcNow().AddMinutes(quickStartConfig.minutes);
    GameSaveObjectExtensions::Save(gameSaveData, true);
    engine::Ref<UIPuzzle> self(this);
    // The answer comes at an unknown later time; the number lets the callback ignore it if another
    // puzzle is open by then.
    int number = currentPuzzleNumber();
    showQuickStartPopup(*offer, [self, number](QuickStartChoice choice) {
        UIPuzzle* screen = self.Get();
        if (screen && screen->currentPuzzleNumber() == number) screen->AcceptQuickStart(choice);
    });
}

void UIPuzzle::AcceptQuickStart(QuickStartChoice choice) {
    switch (choice) {
    case QuickStartChoice::Ok:
        UseQuickStart();
        break;
    case QuickStartChoice::Coins: {
        Currency* currency = Currency::Find();
        // The balance is checked again, because it may have changed while the popup was open. Here
        // having exactly the cost is enough.
        if (!currency || currency->coins() < quickStartConfig.cost) return;
        currency->DecreaseBy(CurrencyType::Coins, quickStartConfig.cost);
        UseQuickStart();
        break;
    }
    case QuickStartChoice::Video: {
        // Availability is asked again too, since the video that justified the offer may be gone by
        // now.
        if (!RewardedVideoHelper::CanShow("quickstart")) return;
        engine::Ref<UIPuzzle> self(this);
        RewardedVideoHelper::Show(
            "quickstart",
            [self](bool started) {
                UIPuzzle* screen = self.Get();
                // Input and music are switched off only if the video really started.
                if (!started || !screen) return;
                if (auto* s = screen->gameObject()->GetComponentInParent<UIScreen>(true))
                    s->BlocksRaycasts(false);
                if (Music* found = Music::Find()) found->Mute();
            },
            [self](bool ok) {
                UIPuzzle* screen = self.Get();
                // Done before the screen is checked, so the music returns even if the screen has
                // gone in the meantime.
                if (Music* found = Music::Find()) found->Unmute();
                if (!screen) return;
                if (auto* s = screen->gameObject()->GetComponentInParent<UIScreen>(true))
                    s->BlocksRaycasts(true);
                // The quick start is granted only when the video reports success; otherwise the
                // screen simply becomes usable again.
                if (ok) screen->UseQuickStart();
            });
        break;
    }
    case QuickStartChoice::Decline:
        break;
    }
}

void UIPuzzle::UseQuickStart() {
    engine::Debug::Log("[UIPuzzle] UseQuickStart");
    UIWordGrid* grid = wordGrid.Get();
    if (!grid || !currentPuzzle) return;
    grid->InsertFirstLetterOfEachWord();
    PlayPuzzleSound("HintAdd");
    // Counting the use ends the free first offer; later ones ask for coins or a video.
    ++gameSaveData->quickStart.count;
    GameSaveObjectExtensions::Save(gameSaveData, true);
    // The player had help, so this puzzle's duration is no longer reported.
    startTime.reset();
    // a word of one or two letters may now be fully shown: it is solved at once
    FindOtherCompletedWords(0.25f, 1.0f);
    if (grid->GetNumWordsRemaining() == 0) StartCompletion();
}

// ---- Completion ----

engine::Routine UIPuzzle::PuzzleCompletedCR() {
    UIWordGrid* grid = wordGrid.Get();
    if (grid) grid->StartCoroutine(grid->AnimateGrid(1.0f));
    int number = currentPuzzleNumber();
    // Rewards are set before the event below is raised, so its listeners can read them. A replay
    // keeps both at 0.
    if (!replaying && Economy::InstanceExists()) {
        Economy* economy = Economy::Instance();
        if (int coins = economy->GetPuzzleCoinReward(number); coins > 0) coinReward = coins;
        if (int tokens = economy->GetPuzzleTokenReward(number); tokens > 0) {
            tokenReward = tokens;
            if (Currency::InstanceExists()) {
                int threshold = Currency::Instance()->GetFreeTokenThreshold();
                int balance = Currency::Instance()->tokens();
                // A player below the threshold is lifted to it and gets the reward on top. With a
                // threshold of 10, a balance of 4 and a reward of 3, the amount is 3 + 10 - 4 = 9,
                // which makes 13; with a balance of 12 it stays 3.
                if (balance < threshold) tokenReward = tokens + threshold - balance;
            }
        }
    }
    puzzleCompleted = true;
    onCompletedPuzzle.Raise(number, replaying);
    if (startTime) {
        float seconds = static_cast<float>(engine::Time::ScaledTime()) - *startTime;
        // Part of a minute counts as a whole one: 61 seconds are reported as 2.
        int minutes = static_cast<int>(std::ceil(seconds / 60.0f));
        Analytics::ClearParams();
        Analytics::AddParam("duration", minutes);
        Analytics::LogEvent("CompletedPuzzle");
    }
    // Nothing follows the wait, but C++ makes a function a coroutine only if its body has a
    // co_await, co_yield or co_return.
    co_await engine::NextFrame{};
}

engine::Routine UIPuzzle::BonusPuzzleCompletedCR() {
    UIWordGrid* grid = wordGrid.Get();
    if (grid) grid->StartCoroutine(grid->AnimateGrid(1.0f));
    // Both amounts are drawn first, coins in multiples of 20 and tokens in even numbers, and then
    // one may be struck out.
    coinReward = 20 * engine::Random::Range(3, 7);
    tokenReward = 2 * engine::Random::Range(5, 10);
    // Decides which reward stays: 0.5 gives coins only, 0.7 gives both, 0.9 gives tokens only. At
    // least one always remains.
    float v = engine::Random::Value();
    if (v < 0.6f)
        tokenReward = 0;
    else if (v > 0.8f)
        coinReward = 0;
    puzzleCompleted = true;
    onCompletedBonusPuzzle.Raise(currentPuzzleNumber());
    co_await engine::NextFrame{};
}

// ---- First-version repair ----

bool UIPuzzle::NeedsFirstVersionRepair(const std::string& firstLaunchVersion) {
    // An unknown first version is treated like 1.0, so a player without that record is repaired as
    // well.
    return firstLaunchVersion.empty() || firstLaunchVersion == "1.0";
}

int UIPuzzle::RepairCompletedWords(int puzzleNumber) {
    UIWordGrid* grid = wordGrid.Get();
    // the puzzle it was started for may have been left meanwhile
    if (!grid || currentPuzzleNumber() != puzzleNumber || puzzleCompleted) return 0;
    // Each fully shown word is marked, saved and paid without delay or animation; the number found
    // is also the result.
    int repaired = grid->FindOtherCompletedWords([grid, puzzleNumber](int index) {
        grid->SetWordCorrect(index);
        if (Progress* progress = ProgressOrNull()) progress->SetCorrectWord(puzzleNumber, index);
        PayCoins(WordCoinReward(), 0.0f);
    });
    // Completion starts only if this repair settled something, so a call that finds no words
    // changes nothing.
    if (repaired > 0 && grid->GetNumWordsRemaining() == 0) StartCompletion();
    return repaired;
}

engine::Routine UIPuzzle::FirstVersionRepairCR(int puzzleNumber) {
    co_await engine::WaitForSeconds(0.25f);
    // The puzzle number is passed on so that the repair can refuse if another puzzle is open after
    // the wait.
    if (InstanceExists()) Instance()->RepairCompletedWords(puzzleNumber);
}

// ---- Reminder ----

engine::DateTime UIPuzzle::ReminderTime(const engine::DateTime& now) {
    // Picks the next of 20, 21 and 22 o'clock that is strictly later than now. 19:30 gives 20:00,
    // exactly 20:00 gives 21:00, and from 22:00 on it is 22:00 the next day.
    engine::DateTime today = now.Date();
    for (int hour : {20, 21, 22}) {
        engine::DateTime slot = today.AddHours(hour);
        if (slot > now) return slot;
    }
    return today.AddDays(1).AddHours(22);
}

std::optional<std::vector<NotificationAssistant::ScheduleInfo>>
UIPuzzle::ScheduleNotifications(const engine::DateTime& now) const {
    // A reminder is made only for a puzzle in progress: not a replay or the word of the day, with
    // a word selected and at least one already solved.
    if (!currentPuzzle || replaying || PuzzleNumbers::IsWordOfTheDay(currentPuzzle->number))
        return std::nullopt;
    const UIWordGrid* grid = wordGrid.Get();
    if (!grid || !grid->HasCurrentWord()) return std::nullopt;
    Progress* progress = ProgressOrNull();
    if (!progress || progress->GetNumCorrectWords(currentPuzzle->number) <= 0) return std::nullopt;
    NotificationAssistant::ScheduleInfo info;
    // The text carries the letters the grid gives for the current word at the moment of
    // scheduling.
    info.message = StringTable::Get("word_notification", PuzzleLettersText(grid->GetLettersForCurrentWord()))
                       .value_or("");
    info.customData = "PuzzleWord";
    info.when = ReminderTime(now);
    if (!NotificationAssistant::IsAhead(info.when, now)) return std::nullopt;
    return std::vector<NotificationAssistant::ScheduleInfo>{info};
}
