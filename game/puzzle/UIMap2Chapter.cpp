/*
 * Fills one map item with a chapter's puzzle buttons, badge and bar, and keeps their looks in line
 * with Progress. Init must run first, since it sets the chapter number and the button list that
 * the other methods use. Refresh sets the resting looks and, for the current chapter, schedules a
 * pulse on the puzzle to play next. AnimateProgress reads the home screen's recorded completion
 * and starts this chapter's share of a timeline that can run across two chapters.
 */
#include "puzzle/UIMap2Chapter.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "foundation/audio/Sfx.h"
#include "foundation/helpers/Routines.h"
#include "foundation/text/Localisation.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIMap2PuzzleButton.h"
#include "puzzle/UIMapChapterNumber.h"
#include "puzzle/UIMapProgressBar.h"
#include "ui/PopupAssistant.h"
#include "ui/UIHomeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Transform.h"

namespace {

UIHomeScreen* Home() {
    return UIMap::HomeScreen();
}

} // namespace

// Any further reference to something inside the item needs its own line here. The buttons list has
// none because Init fills it.
void UIMap2Chapter::RemapReferences(const engine::CloneMap& map) {
    UIMapScrollingListItem::RemapReferences(map);
    map.Remap(gridLayoutGroup);
    map.Remap(firstButton);
    map.Remap(number);
    map.Remap(bar);
}

void UIMap2Chapter::Init(int chapter, const OnClick& onClick) {
    Chapter = chapter;
    gameObject()->Name("SHChapter_" + std::to_string(chapter));
    buttons.clear();
    UIMap2PuzzleButton* first = firstButton.Get();
    if (first) {
        // Every clone before the first button's own tap is wired, so no clone carries it.
        buttons.emplace_back(first);
        engine::GameObject* parent = first->gameObject()->Parent();
        for (int i = 1; i < Map2::PuzzlesPerChapter; ++i)
            if (UIMap2PuzzleButton* clone = engine::GameObject::Instantiate(first, parent))
                buttons.emplace_back(clone);
    }
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        int puzzle = Map2::GetPuzzleNumberForChapterAndIndex(chapter, i).value_or(0);
        // The callback holds copies of onClick and the numbers, so it stays valid after Init
        // returns. A position without a puzzle gets number 0.
        buttons[static_cast<std::size_t>(i)]->Init(
            i, chapter, puzzle, [onClick, i, chapter, puzzle] { onClick(i, chapter, puzzle); });
    }
    if (UIMapChapterNumber* badge = number.Get()) badge->Init(chapter);
}

bool UIMap2Chapter::IsCurrentChapter() const {
    Progress* progress = Progress::Find();
    return progress && progress->GetCurrentChapterSH() == Chapter;
}

void UIMap2Chapter::Refresh() {
    RefreshButtons();
    RefreshNumber();
    RefreshBar();
    if (!IsCurrentChapter()) return;
    // A missing home screen counts as quiet, so the pulse is not held up by it.
    auto quiet = [] {
        UIHomeScreen* home = Home();
        return !home || !home->isAnimatingProgress;
    };
    // Both conditions are tested again when the wait ends, because the chapter may have been
    // hidden or stopped being current meanwhile.
    StartCoroutine(Toolbox::Routines::WaitForSecondsAndConditionThenDoAction(2.0f, quiet, [this] {
        if (gameObject()->ActiveInHierarchy() && IsCurrentChapter()) PulsePuzzle();
    }));
}

void UIMap2Chapter::RefreshButtons() {
    for (const auto& button : buttons)
        if (button) button->Refresh();
}

void UIMap2Chapter::RefreshNumber() {
    UIMapChapterNumber* badge = number.Get();
    Progress* progress = Progress::Find();
    if (!badge || !progress) return;
    // Current is tested first, so a chapter that is both current and completed gets the current
    // look.
    badge->SetLook(IsCurrentChapter()                        ? UIMapChapterNumber::Look::Current
                   : progress->IsCompletedChapterSH(Chapter) ? UIMapChapterNumber::Look::Completed
                                                             : UIMapChapterNumber::Look::Locked);
    // Puts the badge image back to normal size, whatever scale it had before the refresh.
    if (engine::Image* i = badge->image.Get())
        if (auto* t = engine::Transform::Of(i->gameObject())) t->LocalScale({1, 1, 1});
}

bool UIMap2Chapter::BarShown() const {
    const UIMapProgressBar* b = bar.Get();
    return b && b->gameObject()->ActiveSelf();
}

void UIMap2Chapter::RefreshBar() {
    UIMapProgressBar* b = bar.Get();
    if (!b) return;
    // The last chapter leads nowhere; outside English chapter 46 would lead to the English-only chapters.
    bool shown = Chapter != Map2::NumChapters && (Localisation::IsLanguageEnglish() || Chapter != 46);
    b->gameObject()->SetActive(shown);
    if (!shown) return;
    Progress* progress = Progress::Find();
    // A refresh sets the bar either full or empty. Without Progress it is empty.
    SetBarValue(progress && progress->IsCompletedChapterSH(Chapter) ? 1.0f : 0.0f);
}

void UIMap2Chapter::SetBarValue(float val) {
    if (UIMapProgressBar* b = bar.Get()) b->SetValue(val);
}

void UIMap2Chapter::AnimateBarProgress(float delay) {
    if (UIMapProgressBar* b = bar.Get()) b->AnimateProgress(delay);
}

// Returns null for a puzzle that belongs to another chapter, so callers test the result.
UIMap2PuzzleButton* UIMap2Chapter::FindButton(int puzzleNumber) const {
    for (const auto& button : buttons)
        if (button && button->Puzzle == puzzleNumber) return button.Get();
    return nullptr;
}

// Prefers the cheapest token-locked puzzle if the player can afford it, and otherwise falls back
// to the first unlocked one. With neither, nothing pulses.
void UIMap2Chapter::PulsePuzzle() {
    Map2* map = Map2::Find();
    Currency* currency = Currency::Find();
    if (!map) return;
    int cheapest = map->GetCheapestTokenLockedPuzzleInCurrentChapter();
    if (cheapest > 0) {
        // A video could pay the last few tokens.
        int tokens =
            (currency ? currency->tokens() : 0) + (PopupAssistant::CanShowWatchVideoToPlayPopup() ? 5 : 0);
        // With 12 tokens and a video on offer the sum is 17: a cost of 17 pulses the locked
        // puzzle, while 18 falls through to the unlocked one. An unknown cost becomes 1 << 30,
        // which is meant to be out of reach.
        if (tokens >= Economy::GetPuzzleTokenCostSH(cheapest).value_or(1 << 30)) {
            if (UIMap2PuzzleButton* button = FindButton(cheapest)) button->Pulse();
            return;
        }
    }
    if (map->GetNumUnlockedPuzzlesForCurrentChapter() > 0)
        if (UIMap2PuzzleButton* button = FindButton(map->GetFirstUnlockedPuzzlesForCurrentChapter()))
            button->Pulse();
}

void UIMap2Chapter::Sound(const char* name, float delay) const {
    if (Sfx* sfx = Sfx::Find()) sfx->Play(name, delay);
}

// The same record serves every chapter: the one holding the completed puzzle takes the first
// branch, the one just unlocked takes the second, and others do nothing. The steps are tied
// together only by their delays, counted from this call, so changing one means checking those
// after it in both branches.
void UIMap2Chapter::AnimateProgress() {
    UIHomeScreen* home = Home();
    if (!home) return;
    const UIHomeScreen::PuzzleCompleted& completed = home->puzzleCompleted;
    // Puzzle 0 means no completion is recorded.
    if (completed.puzzle == 0) return;
    using Kind = UIMap2PuzzleButton::AnimateProgressKind;
    using BadgeKind = UIMapChapterNumber::AnimateProgressKind;
    if (completed.chapter == Chapter) {
        if (UIMap2PuzzleButton* button = FindButton(completed.puzzle))
            button->AnimateProgress(Kind::PuzzleCompleted, 1.0f);
        Sound("MapStdPuzzleCompleted", 1.0f);
        if (completed.chapterUnlocked > 0) {
            // The buttons start one after another, 0.125 seconds apart: with 16 of them the first
            // starts at 2.5 and the last at 2.5 + 15 * 0.125 = 4.375, ahead of the badge at 5.5
            // and the bar at 6.5.
            for (std::size_t i = 0; i < buttons.size(); ++i)
                if (buttons[i])
                    buttons[i]->AnimateProgress(Kind::AllPuzzlesCompleted,
                                                2.5f + 0.125f * static_cast<float>(i));
            Sound("MapAllStdPuzzlesCompleted", 2.5f);
            if (UIMapChapterNumber* badge = number.Get())
                badge->AnimateProgress(BadgeKind::AllStandardPuzzlesCompleted, 5.5f);
            Sound("MapChapterNumber", 5.5f);
            AnimateBarProgress(6.5f);
            Sound("MapProgressBar", 6.5f);
        }
    } else if (completed.chapterUnlocked == Chapter) {
        // Starts at 8.0, after the finished chapter's bar has begun at 6.5. The buttons follow
        // from 9.0, the sixteenth at 10.875.
        if (UIMapChapterNumber* badge = number.Get())
            badge->AnimateProgress(BadgeKind::ChapterBecomingPlayable, 8.0f);
        Sound("MapChapterNumber", 8.0f);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i])
                buttons[i]->AnimateProgress(Kind::AllPuzzlesBecomingPlayable,
                                            9.0f + 0.125f * static_cast<float>(i));
        Sound("MapAllStdPuzzlesPlayable", 9.0f);
    }
}
