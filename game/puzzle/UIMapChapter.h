#pragma once
// One chapter of the classic map: a grid of puzzle buttons, blank tiles and the chapter's number badge
// with its bars to the neighbouring chapters, laid out from the map asset. It refreshes its views from
// progress, flashes the playable buttons of the current chapter, pulses an affordable locked puzzle,
// and plays its part of the animation after a completed puzzle.
#include "puzzle/MapAsset.h"
#include "puzzle/UIMapScrollingListItem.h"

#include "economy/CurrencyType.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <array>
#include <map>
#include <vector>

namespace engine {
class GameObject;
class GridLayoutGroup;
} // namespace engine

class UIMapChapterNumber;
class UIMapProgressBar;
class UIMapPuzzleButton;

class UIMapChapter : public UIMapScrollingListItem {
public:
    // What a completed puzzle changed, as the home screen records it for its next showing.
    struct PuzzleCompleted {
        int puzzle = 0; // 0: nothing to animate
        int chapter = 0;
        int bossUnlocked = 0;
        int chapterUnlocked = 0;
        bool isBoss = false;
        int word1 = -1; // map words it finished, -1 for none
        int word2 = -1;
    };

    static constexpr float RowHeight = 132.0f;
    static constexpr float BarUpperY = 97.0f;
    static constexpr float BarLowerY = -335.0f;
    // The scattered order in which a chapter's buttons turn (6 twice, 10 never).
    static constexpr std::array<int, 16> scramble{6, 12, 1, 9, 7, 3, 13, 8, 4, 2, 14, 6, 11, 5, 0, 15};

    engine::Ref<engine::GameObject> mapBlankTemplate;
    engine::Ref<UIMapPuzzleButton> mapPuzzleButtonTemplate;
    engine::Ref<UIMapChapterNumber> mapChapterNumberTemplate;
    engine::Ref<UIMapProgressBar> mapProgressBarTemplate;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    template <class V> void Fields(V& v) {
        v("mapBlankTemplate", mapBlankTemplate);
        v("mapPuzzleButtonTemplate", mapPuzzleButtonTemplate);
        v("mapChapterNumberTemplate", mapChapterNumberTemplate);
        v("mapProgressBarTemplate", mapProgressBarTemplate);
        v("gridLayoutGroup", gridLayoutGroup);
    }
    MapAsset::Chapter chapter;
    float size = 0;
    std::vector<engine::Ref<UIMapPuzzleButton>> mapPuzzleButtons;
    engine::Ref<UIMapChapterNumber> mapChapterNumber;
    engine::Ref<UIMapProgressBar> barUpper, barLower;
    std::map<int, engine::Ref<UIMapPuzzleButton>> lut;
    engine::Coroutine highlightCR;

    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { highlightCR = {}; }
    void OnDestroy() override;

    // Stores the chapter and its size; with `build`, makes its views at once (else Build does, later).
    void Init(const MapAsset::Chapter& chapterRecord, bool build = true);
    // The views of a chapter (buttons, badge, bars) exist only while it is built: the map builds the
    // chapters on or near the screen and lets go of those far out of sight, keeping every item's place.
    bool IsBuilt() const { return built_; }
    // Makes the views from the chapter's record and shows its progress on them; the grid places them
    // by the next drawing.
    void Build();
    // Lets go of the views; the item keeps its record and size and can be built again.
    void Unbuild();
    float GetSize() override { return size; }
    void Refresh() override;
    // The look of the buttons, badge and bars from progress (the first two steps of Refresh).
    void RefreshViews();
    void AnimateProgress(const PuzzleCompleted& completed);
    // Tokens the watch-a-video-to-play popup counts as at hand when it may be offered.
    static constexpr int VideoTopUpTokens = 5;
    void PulsePuzzle();
    UIMapPuzzleButton* Find(int puzzleNumber) const;
    static int Scramble(int i) { return scramble[static_cast<std::size_t>(i) % scramble.size()]; }
    int chapterNumber() const { return chapter.number; }

    // Pays one finished map word's coins after `delay` and takes them off the pending coins, where the
    // completion put them, so a hidden map or a closed app never loses them. Runs on the persistent
    // routine host.
    static void PayMapWord(int reward, const engine::Vector3* from, float delay);

private:
    engine::Routine LayoutCR();
    // The layout's second step, a frame after the views were made.
    void FinishLayout();
    engine::Routine HighlightCR();
    static engine::Routine PayMapWordCR(int reward, bool fly, engine::Vector3 from, float delay);
    bool IsCurrentChapter() const;
    void AnimateWord(int wordIndex, float& d);
    void Sound(const char* name, float delay);
    void OnBalanceChanged(CurrencyType type, int from, int to);

    std::vector<engine::Ref<engine::GameObject>> placeholders_;
    // Every object the layout made in the grid, for Unbuild.
    std::vector<engine::Ref<engine::GameObject>> made_;
    engine::Coroutine layoutCR_;
    bool built_ = false;
    bool laidOut_ = false;
    bool subscribed_ = false;
};
