#pragma once
// The screen the player returns to between puzzles. It hosts the two chapter maps and shows the one the
// map-mode setting picks, with a strip of feature buttons above (sticker album, word of the day, bonus
// puzzles, and a dropdown with chapter rewards and more games). A tap on a puzzle button runs the road
// into a puzzle: the boss message, the puzzle popup, and opening it by tokens or by a video. After a
// completed puzzle it records what changed and, on its next showing, plays the map's progress animation,
// holding the interstitial back until the animation is over.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Settings.h"
#include "ui/PopupAssistant.h"
#include "ui/UIScreen.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Button;
class Component;
class GameObject;
class RectTransform;
} // namespace engine
class IHomeMapView;
class UIButton;
class UIPopup;

class UIHomeScreen : public UIScreen, public IControlPanelDrawer {
public:
    // What the next showing animates; the map chapters read it.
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

    // ---- Set in the scene ----
    // The classic and split-word maps: components that implement IHomeMapView (see SetMaps).
    engine::Ref<engine::Component> map;
    engine::Ref<engine::Component> map2;
    engine::Ref<engine::RectTransform> top;
    engine::Ref<engine::Button> stickerCollectionButton;
    engine::Ref<engine::GameObject> stickerCollectionBadge;
    engine::Ref<engine::Button> wotdButton;
    engine::Ref<engine::GameObject> wotdBadge;
    engine::Ref<engine::Button> bonusPuzzlesButton;
    engine::Ref<engine::GameObject> bonusPuzzlesBadge;
    // The dropdown panel's buttons dim when they can't be pressed.
    engine::Ref<UIButton> moreGamesButton;
    engine::Ref<engine::GameObject> moreGamesBadge;
    engine::Ref<UIButton> chapterRewardsButton;
    engine::Ref<engine::GameObject> chapterRewardsBadge;
    // Hidden from the start step on; its badge never shows.
    engine::Ref<UIButton> psiButton;
    engine::Ref<engine::GameObject> psiBadge;
    engine::Ref<engine::Button> dropdownButton;
    engine::Ref<engine::GameObject> dropdownBadge;
    engine::Ref<engine::GameObject> dropdownPanel;
    template <class V> void Fields(V& v) {
        v("top", top);
        v("stickerCollectionButton", stickerCollectionButton);
        v("stickerCollectionBadge", stickerCollectionBadge);
        v("wotdButton", wotdButton);
        v("wotdBadge", wotdBadge);
        v("bonusPuzzlesButton", bonusPuzzlesButton);
        v("bonusPuzzlesBadge", bonusPuzzlesBadge);
        v("moreGamesButton", moreGamesButton);
        v("moreGamesBadge", moreGamesBadge);
        v("chapterRewardsButton", chapterRewardsButton);
        v("chapterRewardsBadge", chapterRewardsBadge);
        v("psiButton", psiButton);
        v("psiBadge", psiBadge);
        v("dropdownButton", dropdownButton);
        v("dropdownBadge", dropdownBadge);
        v("dropdownPanel", dropdownPanel);
    }

    PuzzleCompleted puzzleCompleted;
    // True while a map's progress animation runs; the interstitial, the review prompt and the map's
    // pulses wait until it is false.
    bool isAnimatingProgress = false;
    bool showBonusPuzzlesPopup = false;

    // Placeholder video names and the home screen's waits.
    static constexpr const char* WatchVideoToPlayPlacement = "watchvideotoplay";
    static constexpr float InterstitialDelay = 2.0f;
    // The maps' scrolling height on a tall device.
    static constexpr float TallMapHeight = 1750.0f;

    // Plugs in the maps; either may be null (the other one then serves both modes).
    void SetMaps(engine::Component* classic, engine::Component* splitWord);
    IHomeMapView* ClassicMap() const;
    IHomeMapView* SplitWordMap() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    void Show(bool animate) override;
    void Hide(bool animate) override;
    void OnShowCRCompleted() override;

    void RefreshMaps(bool goToCurrentChapter);
    // A classic puzzle finished for the first time (from the puzzle flow).
    void PuzzleWasCompleted(int puzzle, int bossUnlocked, int chapterUnlocked);
    void PuzzleWasCompletedSH(int puzzle, int chapterUnlocked);
    void AnimateProgress();
    void ShowThenShowBonusPuzzlesPopup();
    bool IsDropdownPanelVisible() const;
    // The split-word map is the one on screen (chapter rewards have nothing to offer there).
    bool IsSplitWordMapActive() const;
    void UnlockPuzzlesInCurrentChapter(bool shardplay);

    // How long the progress animation of a completion holds isAnimatingProgress on.
    static float ProgressAnimationSeconds(const PuzzleCompleted& completed, bool splitWordMap);

    // ---- Debug page: open a puzzle by its number, and play back a completion ----
    enum class DebugOpen { View, Replay, Play };
    std::string _text = "1";
    int _puzzle = 0, _bossUnlocked = 0, _chapterUnlocked = 0;
    // Whether the page's button may open the puzzle: the screen shows, the puzzle exists, and it is
    // completed (view, replay) or not (play).
    bool DebugCanOpen(DebugOpen kind, int puzzleNumber) const;
    // Leaves the home screen for the crossword screen at once with that puzzle.
    void DebugOpenPuzzle(DebugOpen kind, int puzzleNumber);
    void _OnDone() { PuzzleWasCompleted(_puzzle, _bossUnlocked, _chapterUnlocked); }
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

    // ---- Taps ----
    void OnPuzzleButtonClick(int chapterNumber, int puzzleNumber);
    void OnPuzzleButtonClickSH(int chapterNumber, int puzzleNumber);
    // The split-word road after PLAY: the catalogue check, the price or the video offer, the puzzle.
    void PlayPuzzleSH(int puzzleNumber);
    void OpenPuzzleSH(int puzzleNumber);
    // The watch-video-to-play popup's answer for a puzzle that costs `cost` tokens.
    void OnWatchVideoToPlayResultSH(int puzzleNumber, int cost,
                                    PopupAssistant::WatchVideoToPlayPopupResult answer);
    void OnStickerCollectionButton();
    void RefreshStickerBadge();
    void OnWordOfTheDayButton();
    void OnBonusPuzzlesButton();
    void OnChapterRewardsButton();
    void OnDropdownButton();

private:
    void ShowPuzzlePopup(int chapterNumber, int puzzleNumber, bool shardplay);
    void OnPuzzlePopupResult(int chapterNumber, int puzzleNumber, int result);
    void PlayPuzzle(int puzzleNumber);
    void OpenPuzzle(int puzzleNumber);
    void OnWatchVideoToPlayStarted(int puzzleNumber, bool started);
    void OnWatchVideoToPlayCompleted(int puzzleNumber, bool paid);
    void OnPuzzlePopupResultSH(int puzzleNumber, int result);
    void RefreshBadges();
    // Shown while a bonus slot can be played or its unlock started.
    void RefreshBonusPuzzlesBadge();
    void RefreshDropdownBadge();
    void RefreshMoreGames();
    void OnMoreGamesButton();
    void OnPsiButton();
    void RefreshChapterRewardsBadge();
    // Shown exactly when a word of the day waits unsolved.
    void RefreshWOTDBadge();
    void OnMapModeChanged(Settings::MapMode mode);
    void OnPopupHidden(UIPopup* popup);
    void SubscribeMaps();
    engine::Routine AnimateProgressCR();
    engine::Routine ShowInterstitialAdCR();
    engine::Routine ChapterRewardsVideoCR();

    engine::EventToken mapToken_ = 0, map2Token_ = 0;
    IHomeMapView* subscribedMap_ = nullptr;
    IHomeMapView* subscribedMap2_ = nullptr;
};
