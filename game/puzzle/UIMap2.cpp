/*
 * Builds a scrolling list of chapter items from templates once in Start, then updates it through
 * Refresh, which also runs the welcome check. Scrolling to a chapter goes through a normalized
 * position found by chapter number. A tap travels from a button through the chapter's callback to
 * OnClick, which raises onPuzzleButtonClick. The welcome popup either shows at once or waits in a
 * coroutine that runs the check again.
 */
#include "puzzle/UIMap2.h"

#include "foundation/Boot.h"
#include "foundation/Settings.h"
#include "foundation/helpers/Routines.h"
#include "foundation/helpers/Surrogate.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "puzzle/UIMap2Chapter.h"
#include "puzzle/UIMap2More.h"
#include "puzzle/UIMap2OverallProgressIndicator.h"
#include "puzzle/UIMap2PuzzleButton.h"
#include "puzzle/UIMap2ScrollingList.h"
#include "puzzle/UIMapItems.h"
#include "puzzle/UIMapNotEnglish.h"
#include "ui/PopupAssistant.h"
#include "ui/UIPopup.h"

#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

void UIMap2::Start() {
    Singleton::Start();
    UIMap2ScrollingList* list = scrollingList.Get();
    if (!list) {
        engine::Debug::LogError("[UIMap2] No scrolling list to build the map in");
        return;
    }
    if (UIMap2More* more = UIMapItems::CloneItem(mapMoreTemplate, list)) {
        more->Init();
        list->Add(more);
    }
    bool english = Localisation::IsLanguageEnglish();
    for (int chapter = Map2::GetChapterCount(); chapter >= 1; --chapter) {
        if (UIMap2Chapter* item = UIMapItems::CloneItem(chapterTemplate, list)) {
            list->Add(item);
            item->Init(chapter, [this](int index, int c, int puzzle) { OnClick(index, c, puzzle); });
        }
        // The loop counts down, so a note added after this chapter's item sits below it and above
        // the next lower chapter.
        if (!english && chapter == UIMapItems::NotEnglishChapter)
            if (UIMapNotEnglish* note = UIMapItems::CloneItem(mapNotEnglishTemplate, list)) {
                note->Init();
                list->Add(note);
            }
    }
    // Refreshes the list directly, not through this class's Refresh, so building the map does not
    // itself run the welcome check.
    list->Refresh();
    GoToCurrentChapter();
}

engine::RectTransform* UIMap2::ScrollView() const {
    UIMap2ScrollingList* list = scrollingList.Get();
    return list ? list->ScrollViewRect() : nullptr;
}

void UIMap2::Refresh(bool goToCurrentChapter) {
    if (UIMap2ScrollingList* list = scrollingList.Get()) list->Refresh();
    if (UIMap2OverallProgressIndicator* indicator = progressIndicator.Get()) indicator->Refresh();
    if (goToCurrentChapter) GoToCurrentChapter();
    WelcomeCheck();
}

void UIMap2::GoToCurrentChapter() {
    UIMap2ScrollingList* list = scrollingList.Get();
    Progress* progress = Progress::Find();
    if (!list || !progress) return;
    list->normalizedPosition(GetNormalizedPositionForChapter(progress->GetCurrentChapterSH()));
}

float UIMap2::GetNormalizedPositionForChapter(int chapterNumber) const {
    UIMap2ScrollingList* list = scrollingList.Get();
    // 1 is the top of the list, used both when there is no list and when no item has the chapter.
    if (!list) return 1;
    const UIMapScrollingListItem* found = UIMapItems::ForChapter<UIMap2Chapter>(
        *list, chapterNumber, [](const UIMap2Chapter& c) { return c.Chapter; });
    return found ? list->GetNormalizedPositionForItem(found) : 1.0f;
}

UIMap2Chapter* UIMap2::FindChapter(int chapterNumber) const {
    UIMap2ScrollingList* list = scrollingList.Get();
    return list ? UIMapItems::FindChapter<UIMap2Chapter>(*list, chapterNumber,
                                                         [](const UIMap2Chapter& c) { return c.Chapter; })
                : nullptr;
}

void UIMap2::AnimateProgress() {
    if (UIMap2ScrollingList* list = scrollingList.Get()) list->AnimateProgress();
}

void UIMap2::OnClick(int /*buttonIndex*/, int chapter, int puzzle) {
    onPuzzleButtonClick.Raise(chapter, puzzle);
}

// ---- Welcome ----

bool UIMap2::WelcomeDue() const {
    Settings* settings = Settings::Find();
    Progress* progress = Progress::Find();
    // One completed or unlocked puzzle is enough to cancel the welcome, even while it is waiting,
    // because WelcomeCheck asks again after the wait.
    return settings && progress && settings->mapMode() == Settings::MapMode::Mixup && !hasShownInfoPopup &&
           progress->GetTotalNumCompletedPuzzlesSH() == 0 && progress->GetNumUnlockedPuzzlesSH() == 0;
}

bool UIMap2::WelcomeMustWait() {
    return static_cast<bool>(UIPopup::activePopup) || Boot::InstanceExists();
}

void UIMap2::WelcomeCheck() {
    // The waiting flag keeps repeated refreshes from starting a second coroutine.
    if (!WelcomeDue() || welcomeWaiting_) return;
    // Never over another popup (it would take that popup's place, text and answer), nor under the boot
    // overlay while the player is still choosing a map: wait, on the host that outlives a hidden map, and
    // look again.
    if (!WelcomeMustWait()) {
        // Set before the popup opens, so a check made from then on finds nothing due.
        hasShownInfoPopup = true;
        PopupAssistant::ShowBasicPopup(StringTable::Get("sh_welcome").value_or(""), 1, false, 2.0f);
        return;
    }
    // Without a host the flag stays false, and the next Refresh tries again.
    if (Toolbox::Surrogate* host = Toolbox::Routines::surrogate()) {
        welcomeWaiting_ = true;
        host->StartCoroutine(WelcomeCR());
    }
}

engine::Routine UIMap2::WelcomeCR() {
    // The coroutine can outlive this map, so after the wait it reaches members only through this
    // reference, never through this.
    engine::Ref<UIMap2> self(this);
    auto closed = engine::WaitWhile([] { return WelcomeMustWait(); });
    co_await closed;
    UIMap2* map = self.Get();
    if (!map) co_return;
    // Cleared first, or the check below would return at once. If the map is hidden by now, the
    // welcome is left to a later Refresh.
    map->welcomeWaiting_ = false;
    if (map->gameObject()->ActiveInHierarchy()) map->WelcomeCheck();
}

void UIMap2::Draw(const engine::Rect& /*rect*/) {}
