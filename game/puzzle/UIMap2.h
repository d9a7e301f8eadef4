#pragma once
// The split-word chapter map on the home screen, shown while the map mode is Mixup: a "more" item, then
// the 73 chapters from 73 at the top down to 1, scrolled to the current chapter. It greets a player who
// opens the mode for the first time and passes taps on its puzzle buttons on as onPuzzleButtonClick.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "ui/IHomeMapView.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class UIMap2Chapter;
class UIMap2More;
class UIMap2OverallProgressIndicator;
class UIMap2ScrollingList;
class UIMapNotEnglish;

class UIMap2 : public Singleton<UIMap2>, public IControlPanelDrawer, public IHomeMapView {
public:
    // (chapter number, puzzle number)
    engine::Event<int, int> onPuzzleButtonClick;

    engine::Ref<UIMap2ScrollingList> scrollingList;
    engine::Ref<UIMap2Chapter> chapterTemplate;
    engine::Ref<UIMap2OverallProgressIndicator> progressIndicator;
    engine::Ref<UIMap2More> mapMoreTemplate;
    engine::Ref<UIMapNotEnglish> mapNotEnglishTemplate;
    template <class V> void Fields(V& v) {
        v("scrollingList", scrollingList);
        v("chapterTemplate", chapterTemplate);
        v("progressIndicator", progressIndicator);
        v("mapMoreTemplate", mapMoreTemplate);
        v("mapNotEnglishTemplate", mapNotEnglishTemplate);
    }
    // The welcome was shown in this run.
    bool hasShownInfoPopup = false;

    void Start() override;

    void Refresh(bool goToCurrentChapter) override;
    engine::RectTransform* ScrollView() const override;
    void GoToCurrentChapter();
    float GetNormalizedPositionForChapter(int chapterNumber) const;
    void AnimateProgress() override;
    engine::Event<int, int>& PuzzleButtonClickEvent() override { return onPuzzleButtonClick; }
    void OnClick(int buttonIndex, int chapter, int puzzle);
    UIMap2Chapter* FindChapter(int chapterNumber) const;

    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    bool WelcomeDue() const;
    static bool WelcomeMustWait();
    void WelcomeCheck();
    engine::Routine WelcomeCR();
    bool welcomeWaiting_ = false;
};
