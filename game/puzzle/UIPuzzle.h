#pragma once
// The crossword screen's controller: opens a puzzle, selects words by taps on the grid, fills them from
// the letter pool, checks and pays full words, runs the two hints, the clue picture, the quick-start
// offer and the completion of a puzzle, and asks for the evening reminder.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"
#include "puzzle/PuzzlesAsset.h"
#include "telemetry/NotificationAssistant.h"

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

class UIAnagramGrid;
class UIAnagramGridCell;
class UIAssistanceButton;
class UICellLinker;
class UIClueImage;
class UIClueImageBig;
class UIWordGrid;
class UIWOTD;
class UIWordGridCell;
class UIWordInfo;

class UIPuzzle : public Singleton<UIPuzzle>, public IControlPanelDrawer {
public:
    using Puzzle = PuzzlesAsset::Puzzle;
    using Word = Puzzle::Word;

    static constexpr const char* GameSaveKey = "UIPuzzle.3";
    static constexpr float GridY = 712.0f;
    // The one-word grid of the word of the day sits lower, under the streak panel (this screen's origin is
    // its bottom edge).
    static constexpr float WordOfTheDayGridY = 600.0f;
    static constexpr float IdleSeconds = 10.0f;

    struct QuickStartConfig {
        int cost = 250;
        int threshold = 1000;
        int minutes = 10;
        bool disabled = false;

        template <class V> void Fields(V& v) {
            v("cost", cost);
            v("threshold", threshold);
            v("minutes", minutes);
            v("disabled", disabled);
        }
    };

    class GameSaveData : public GameSaveObject {
    public:
        struct QuickStart {
            int count = 0;
            engine::DateTime whenNext; // UTC; no offer before it

            template <class V> void Fields(V& v) {
                v("count", count);
                v("whenNext", whenNext);
            }
        };
        QuickStart quickStart;

        template <class V> void Fields(V& v) { v("quickStart", quickStart); }
    };

    // What the player chose in the quick-start offer.
    enum class QuickStartChoice { Ok, Coins, Video, Decline };
    struct QuickStartOffer {
        int cost = 0;
        bool confirm = false; // the first offer: free, one button
        bool coins = false;
        bool video = false;
    };
    // The popups this screen asks for; the popup facade fills them in. Unset: the offer is not made and
    // the not-enough-coins case is only heard.
    using QuickStartPopup =
        std::function<void(const QuickStartOffer&, std::function<void(QuickStartChoice)>)>;
    static inline QuickStartPopup showQuickStartPopup;
    static inline std::function<void()> showNotEnoughCoinsPopup;

    // (puzzle number, replaying)
    static inline engine::Event<int, bool> onCompletedPuzzle;
    static inline engine::Event<int> onCompletedBonusPuzzle;
    static inline engine::Event<bool> onBinUsed;
    static inline engine::Event<bool> onAddUsed;

    // ---- Scene references ----
    engine::Ref<UIWOTD> wotd;
    engine::Ref<UIWordGrid> wordGrid;
    engine::Ref<UIClueImage> clueImage;
    engine::Ref<UIClueImageBig> clueImageBig;
    engine::Ref<UIAssistanceButton> addButton;
    engine::Ref<UIAssistanceButton> binButton;
    engine::Ref<UIAnagramGrid> anagramGrid;
    engine::Ref<UIWordInfo> wordInfo;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> touchSquareText;
    engine::Ref<engine::GameObject> bonusPuzzleRoot;
    engine::Ref<engine::Text> bonusPuzzlePhraseText;
    template <class V> void Fields(V& v) {
        v("wotd", wotd);
        v("wordGrid", wordGrid);
        v("clueImage", clueImage);
        v("clueImageBig", clueImageBig);
        v("addButton", addButton);
        v("binButton", binButton);
        v("anagramGrid", anagramGrid);
        v("wordInfo", wordInfo);
        v("canvasGroup", canvasGroup);
        v("touchSquareText", touchSquareText);
        v("bonusPuzzleRoot", bonusPuzzleRoot);
        v("bonusPuzzlePhraseText", bonusPuzzlePhraseText);
    }

    // ---- State ----
    int coinReward = 0;
    int tokenReward = 0;
    std::optional<Puzzle> currentPuzzle;
    std::optional<Word> currentWord;
    bool puzzleCompleted = false;
    bool replaying = false;
    engine::Ref<UICellLinker> cellLinker;
    std::vector<UIWordGridCell*> wordGridCells;
    std::vector<UIAnagramGridCell*> anagramGridCells;
    float timeSinceWordGridButtonClick = 0;
    float timeSinceAnagramGridButtonClick = 0;
    float timeSinceAddButtonClick = 0;
    float timeSinceBinButtonClick = 0;
    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();
    std::optional<float> startTime;
    QuickStartConfig quickStartConfig;
    std::vector<int> replayBinUsed;
    // A debug-page completion is playing its taps.
    bool _doingComplete = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    int currentPuzzleNumber() const { return currentPuzzle ? currentPuzzle->number : 0; }

    // ---- Play loop ----
    void SetPuzzle(int puzzleNumber, bool replay);
    void ChangeWord(int index);
    bool GetBinUsed(const Word& word) const;
    void OnWordGridButtonClick(UIWordGridCell* cell);
    void OnAnagramGridButtonClick(UIAnagramGridCell* cell);
    void CheckCurrentWord();
    void CrashReportingLog();

    // ---- Hints ----
    bool IsHintFree() const;
    void OnAddButtonButtonClick();
    void OnBinButtonButtonClick();
    void UseAdd();
    void UseBin();
    void OnClueImageButtonClick();

    // ---- Quick start ----
    // Whether opening this puzzle now may lead to an offer (checked again when the offer is due).
    bool IsQuickStartEligible(int puzzleNumber, bool replay, const engine::DateTime& utcNow) const;
    // The offer to make now, or none.
    std::optional<QuickStartOffer> MakeQuickStartOffer() const;
    void UseQuickStart();

    // ---- Debug page ----
    // Plays the taps that solve the selected word (0), every word (1) or all but one (2), 0.07 s apart.
    enum class DebugCompletion { CurrentWord = 0, All = 1, AllButOne = 2 };
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    void DebugComplete(DebugCompletion what);

    // ---- Reminder ----
    // The evening slot a reminder left at `now` fires at: the first of 20:00, 21:00, 22:00 today that
    // lies after now, else 22:00 tomorrow. A slot equal to now has passed.
    static engine::DateTime ReminderTime(const engine::DateTime& now);
    std::optional<std::vector<NotificationAssistant::ScheduleInfo>>
    ScheduleNotifications(const engine::DateTime& now) const;

    // The first-version repair's step: solves and pays every unsolved word whose squares are all shown,
    // if `puzzleNumber` is still the open puzzle. Returns how many.
    int RepairCompletedWords(int puzzleNumber);
    // The recorded first version asks for the repair ("1.0", or nothing recorded).
    static bool NeedsFirstVersionRepair(const std::string& firstLaunchVersion);

private:
    void FindOtherCompletedWords(float wait1, float wait2);
    void ShowHintButtons();
    void HideHintButtons();
    bool ChargeHint(int price);
    UIWordGridCell* FindAddTarget(const std::vector<UIWordGridCell*>& squares);
    bool CanUseAdd();
    UIAnagramGridCell* FindUnlinkedPoolCell(char16_t letter);
    UIWordGridCell* FindWrongSquare(const std::vector<UIWordGridCell*>& squares,
                                    std::optional<char16_t> letter);
    void TakeBackSquare(UIWordGridCell* square, bool removeTile);
    void StartCompletion();
    void PlaceWordGrid(float y);
    void OfferQuickStart();
    void AcceptQuickStart(QuickStartChoice choice);

    engine::Routine IdleTimerCR();
    engine::Routine HighlightCR();
    engine::Routine PuzzleCompletedCR();
    engine::Routine BonusPuzzleCompletedCR();
    // Word 1 of a carrier: records its bonus puzzle as found and announces it once any sticker is done.
    void CheckForSticker(const std::u16string& letters);
    void CheckForBonusPuzzle(int puzzleNumber, int wordIndex);
    engine::Routine ShowBonusPuzzleFoundCR(int bonusPuzzleNumber);
    engine::Routine DebugCompleteCR(DebugCompletion what);
    engine::Routine DebugCompleteWordCR();
    static engine::Routine QuickStartOfferCR(int puzzleNumber);
    static engine::Routine FirstVersionRepairCR(int puzzleNumber);
};
