#pragma once
// The classic chapter map on the home screen: a "more" item at the top, then one item per chapter of the
// map asset (newest first), scrolled to the current chapter. Taps on its puzzle buttons are passed on
// as onPuzzleButtonClick.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "puzzle/UIMapChapter.h"
#include "ui/IHomeMapView.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>

class UIMapButtonHighlightPool;
class UIMapMore;
class UIMapNotEnglish;
class UIMapOverallProgressIndicator;
class UIHomeScreen;
class UIMapScrollingList;

class UIMap : public Singleton<UIMap>, public IControlPanelDrawer, public IHomeMapView {
public:
    using PuzzleCompleted = UIMapChapter::PuzzleCompleted;

    // (chapter number, puzzle number)
    engine::Event<int, int> onPuzzleButtonClick;

    engine::Ref<UIMapScrollingList> mapScrollingList;
    engine::Ref<UIMapChapter> mapChapterTemplate;
    engine::Ref<UIMapMore> mapMoreTemplate;
    engine::Ref<UIMapNotEnglish> mapNotEnglishTemplate;
    engine::Ref<UIMapOverallProgressIndicator> mapOverallProgressIndicator;
    // The rings of the playable buttons.
    engine::Ref<UIMapButtonHighlightPool> mapButtonHighlightPool;
    template <class V> void Fields(V& v) {
        v("mapScrollingList", mapScrollingList);
        v("mapChapterTemplate", mapChapterTemplate);
        v("mapMoreTemplate", mapMoreTemplate);
        v("mapNotEnglishTemplate", mapNotEnglishTemplate);
        v("mapOverallProgressIndicator", mapOverallProgressIndicator);
        v("mapButtonHighlightPool", mapButtonHighlightPool);
    }
    // True while the pulse of an affordable puzzle waits; unset: while the home screen plays its progress
    // animation or has just opened a chapter.
    std::function<bool()> pulseHeld;
    bool PulseHeld() const;
    // The scene's home screen, through the screens' manager (none: null).
    static UIHomeScreen* HomeScreen();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Refresh(bool goToCurrentChapter) override;
    void GoToCurrentChapter();
    // Builds the chapters on or near the screen, and the current one with its neighbours; lets go of
    // the others once they are well out of sight. Runs whenever the list scrolls.
    void BuildChaptersInView();
    // Within this many view heights of the screen a chapter is built; beyond KeepViews it is let go.
    static constexpr float BuildViews = 0.5f;
    static constexpr float KeepViews = 1.5f;
    float GetNormalizedPositionForChapter(int chapterNumber) const;
    void AnimateProgress(const PuzzleCompleted& completed);
    // The home screen's recorded completion.
    void AnimateProgress() override;
    engine::Event<int, int>& PuzzleButtonClickEvent() override { return onPuzzleButtonClick; }
    engine::RectTransform* ScrollView() const override;
    void OnPuzzleButtonClick(int chapterNumber, int puzzleNumber);

    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
};
