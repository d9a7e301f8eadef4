#include "puzzle/UIMap.h"
#include "puzzle/UIScreens.h"

#include "ads/VideoAdsThrottle.h"
#include "foundation/text/Localisation.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/UIMapItems.h"
#include "puzzle/UIMapMore.h"
#include "puzzle/UIMapNotEnglish.h"
#include "puzzle/UIMapOverallProgressIndicator.h"
#include "puzzle/UIMapPuzzleButton.h"
#include "puzzle/UIMapScrollingList.h"
#include "ui/UIHomeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>

void UIMap::Awake() {
    Singleton::Awake();
}

void UIMap::Start() {
    Singleton::Start();
    UIMapScrollingList* list = mapScrollingList.Get();
    if (!list) {
        engine::Debug::LogError("[UIMap] No scrolling list to build the map in");
        return;
    }
    if (UIMapMore* more = UIMapItems::CloneItem(mapMoreTemplate, list)) {
        more->Init();
        list->Add(more);
    }
    Map* map = Map::Find();
    int count = map ? map->GetChapterCount() : 0;
    for (int i = 0; i < count; ++i) {
        const MapAsset::Chapter* chapter = map->GetChapterWithIndex(i);
        if (!chapter) continue;
        if (UIMapChapter* item = UIMapItems::CloneItem(mapChapterTemplate, list)) {
            list->Add(item);
            // the ones in view are built once the list is scrolled to the current chapter
            item->Init(*chapter, false);
        }
        // Every language has the chapters up to 46: in other languages the note sits between the
        // English-only chapters above them and chapter 46, and only when the map has such chapters.
        if (!Localisation::IsLanguageEnglish() && chapter->number == UIMapItems::NotEnglishChapter)
            if (UIMapNotEnglish* note = UIMapItems::CloneItem(mapNotEnglishTemplate, list)) {
                note->Init();
                list->Add(note);
            }
    }
    list->Refresh();
    GoToCurrentChapter();
    if (engine::ScrollRect* view = list->scrollRect.Get())
        view->onValueChanged.Subscribe(this, [this](engine::Vector2) { BuildChaptersInView(); });
    UIMapPuzzleButton::onButtonClick.Subscribe(this, [this](int chapterNumber, int puzzleNumber) {
        OnPuzzleButtonClick(chapterNumber, puzzleNumber);
    });
}

void UIMap::OnEnable() {
    Singleton::OnEnable();
    // Back on screen: what scrolled into view or became current while the map was off.
    BuildChaptersInView();
}

void UIMap::OnDestroy() {
    Singleton::OnDestroy();
}

engine::RectTransform* UIMap::ScrollView() const {
    UIMapScrollingList* list = mapScrollingList.Get();
    return list ? list->ScrollViewRect() : nullptr;
}

void UIMap::Refresh(bool goToCurrentChapter) {
    if (VideoAdsThrottle::InstanceExists()) VideoAdsThrottle::Instance()->RefreshWatchVideoToPlay();
    // A new current chapter is built before it refreshes.
    BuildChaptersInView();
    if (UIMapScrollingList* list = mapScrollingList.Get()) list->Refresh();
    if (UIMapOverallProgressIndicator* indicator = mapOverallProgressIndicator.Get()) indicator->Refresh();
    if (goToCurrentChapter) GoToCurrentChapter();
}

void UIMap::GoToCurrentChapter() {
    UIMapScrollingList* list = mapScrollingList.Get();
    if (!list || !Progress::InstanceExists()) return;
    list->normalizedPosition(GetNormalizedPositionForChapter(Progress::Instance()->GetCurrentChapter()));
    BuildChaptersInView();
}

void UIMap::BuildChaptersInView() {
    UIMapScrollingList* list = mapScrollingList.Get();
    engine::ScrollRect* view = list ? list->scrollRect.Get() : nullptr;
    engine::RectTransform* content = view ? view->content.Get() : nullptr;
    engine::RectTransform* viewRect = list ? list->ScrollViewRect() : nullptr;
    if (!content || !viewRect || !gameObject()->ActiveInHierarchy()) return;
    float height = viewRect->Height();
    // How far the content is scrolled up: the top of the view, down from the top of the list.
    float top = content->AnchoredPosition().y;
    float bottom = top + height;
    int current = Progress::InstanceExists() ? Progress::Instance()->GetCurrentChapter() : 0;
    // Items lie end to end from the top of the content, as the list lays them out.
    float start = 0;
    list->ForEachItem([&](UIMapScrollingListItem* item) {
        float end = start + item->GetSize();
        if (auto* chapter = dynamic_cast<UIMapChapter*>(item)) {
            float away = std::max(start - bottom, top - end); // 0 or less: on the screen
            // The current chapter and its neighbours hold the flashes, the pulse and the animations.
            bool kept = std::abs(chapter->chapterNumber() - current) <= 1;
            if (kept || away <= BuildViews * height)
                chapter->Build();
            else if (away > KeepViews * height)
                chapter->Unbuild();
        }
        start = end;
    });
}

float UIMap::GetNormalizedPositionForChapter(int chapterNumber) const {
    UIMapScrollingList* list = mapScrollingList.Get();
    if (!list) return 1;
    const UIMapScrollingListItem* found = UIMapItems::ForChapter<UIMapChapter>(
        *list, chapterNumber, [](const UIMapChapter& c) { return c.chapterNumber(); });
    if (!found) return 1.0f;
    if (!dynamic_cast<const UIMapChapter*>(found) || list->bottomPadding <= 0)
        return list->GetNormalizedPositionForItem(found);
    // A chapter's end sits the list's bottom padding above the view's bottom, so its badge shows whole.
    engine::ScrollRect* view = list->scrollRect.Get();
    engine::RectTransform* content = view ? view->content.Get() : nullptr;
    engine::RectTransform* viewRect = view ? engine::RectTransform::Of(view->gameObject()) : nullptr;
    if (!content || !viewRect) return 1.0f;
    float h = content->Height();
    float v = viewRect->Height();
    if (h <= v) return 1.0f;
    float end = 0;
    list->ForEachItem([&end, found](UIMapScrollingListItem* item) {
        end += item->GetSize();
        return item == found;
    });
    return engine::Mathf::Clamp01(1 - (end + list->bottomPadding - v) / (h - v));
}

void UIMap::AnimateProgress(const PuzzleCompleted& completed) {
    if (UIMapScrollingList* list = mapScrollingList.Get()) list->AnimateProgress(completed);
}

UIHomeScreen* UIMap::HomeScreen() {
    // The screens' manager holds the scene's home screen; only a scene without one is searched.
    if (UIScreens* screens = UIScreens::Find()) return screens->homeScreen.Get();
    return engine::FindObjectOfType<UIHomeScreen>(true);
}

void UIMap::AnimateProgress() {
    auto* home = UIMap::HomeScreen();
    if (!home) return;
    const UIHomeScreen::PuzzleCompleted& recorded = home->puzzleCompleted;
    PuzzleCompleted completed;
    completed.puzzle = recorded.puzzle;
    completed.chapter = recorded.chapter;
    completed.bossUnlocked = recorded.bossUnlocked;
    completed.chapterUnlocked = recorded.chapterUnlocked;
    completed.isBoss = recorded.isBoss;
    completed.word1 = recorded.word1;
    completed.word2 = recorded.word2;
    AnimateProgress(completed);
}

bool UIMap::PulseHeld() const {
    if (pulseHeld) return pulseHeld();
    auto* home = UIMap::HomeScreen();
    return home && (home->isAnimatingProgress || home->puzzleCompleted.chapterUnlocked != 0);
}

void UIMap::OnPuzzleButtonClick(int chapterNumber, int puzzleNumber) {
    onPuzzleButtonClick.Raise(chapterNumber, puzzleNumber);
}

void UIMap::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const GuiOptions row = GuiOptions::Size(rect.width, rect.height * 0.05f);
    Gui::BeginArea(rect);
    if (Gui::Button("Refresh", row)) Refresh(false);
    if (Gui::Button("Refresh and go to current chapter", row)) Refresh(true);
    if (Gui::Button("Toggle button text", row))
        for (UIMapPuzzleButton* button : engine::FindObjectsOfType<UIMapPuzzleButton>(true))
            if (button->devText)
                button->devText->gameObject()->SetActive(!button->devText->gameObject()->ActiveSelf());
    Gui::EndArea();
}
