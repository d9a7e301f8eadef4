/*
 * Gives one split-word puzzle button its look, its tap handler and its timed change after a
 * completion. Init fixes the numbers and the handler; Refresh then derives sprite, price and touch
 * from Progress. AnimateProgress runs a coroutine that sets sprite and price by the given kind
 * alone, without asking Progress, so the caller must pass the kind that matches what has just
 * changed.
 */
#include "puzzle/UIMap2PuzzleButton.h"

#include "economy/Economy.h"
#include "puzzle/Progress.h"
#include "puzzle/SHPuzzles.h"
#include "puzzle/UIMapTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

void UIMap2PuzzleButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(image);
    map.Remap(tokenText);
    map.Remap(devText);
}

void UIMap2PuzzleButton::Init(int index, int chapterNumber, int puzzleNumber, std::function<void()> onClick) {
    Index = index;
    Chapter = chapterNumber;
    Puzzle = puzzleNumber;
    // found by name by scripted play-throughs
    gameObject()->Name("SHPuzzle_" + std::to_string(puzzleNumber));
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(std::move(onClick));
    if (engine::Text* t = tokenText.Get())
        t->text = std::to_string(Economy::GetPuzzleTokenCostSH(puzzleNumber).value_or(0));
    if (engine::Text* t = devText.Get()) {
        t->text = std::to_string(chapterNumber) + "-" + std::to_string(puzzleNumber);
        // a developer's label; the map's debug page shows it
        t->gameObject()->SetActive(false);
    }
}

void UIMap2PuzzleButton::Refresh() {
    Progress* progress = Progress::Find();
    bool current = progress && progress->GetCurrentChapterSH() == Chapter;
    bool earlier = progress && progress->IsCompletedChapterSH(Chapter);
    // A number the catalogue has no puzzle for looks like a later chapter's: shut.
    bool playable = SHPuzzles::IsPlayable(Puzzle);
    // The shut look is the starting point; it stays when there is no Progress, the puzzle isn't
    // playable or the chapter is neither current nor completed.
    const engine::Sprite* sprite = &lockedSprite2;
    bool interactable = false;
    if (playable && current) {
        // The first test that holds wins, so completed is asked before partly completed, and that
        // before unlocked.
        sprite = progress->IsCompletedPuzzleSH(Puzzle)            ? &completedSprite
                 : progress->IsPartiallyCompletedPuzzleSH(Puzzle) ? &partiallyCompletedSprite
                 : progress->IsUnlockedPuzzleSH(Puzzle)           ? &openSprite
                                                                  : &lockedSprite;
        // This covers a locked puzzle too: with its price showing it still takes taps.
        interactable = true;
    } else if (playable && earlier) {
        sprite = &completedSprite2;
        interactable = true;
    }
    SetSprite(*sprite);
    // Compares addresses, not pictures: the price shows for the lockedSprite member alone, even if
    // another field held the same image.
    ShowPrice(sprite == &lockedSprite);
    if (engine::Button* b = button.Get()) b->Interactable(interactable);
    // The pulse ends before colour and scale are reset, so that it can't change them again
    // afterwards.
    KillPulseTweener();
    if (engine::Image* i = image.Get()) {
        i->color = engine::Color::White();
        if (auto* t = engine::Transform::Of(i->gameObject())) t->LocalScale({1, 1, 1});
    }
}

void UIMap2PuzzleButton::Pulse() {
    UIMapTweens::Pulse(image.Get(), pulseTweener);
}

void UIMap2PuzzleButton::KillPulseTweener() {
    UIMapTweens::KillPulse(pulseTweener);
}

void UIMap2PuzzleButton::AnimateProgress(AnimateProgressKind kind, float delay) {
    StartCoroutine(AnimateProgressCR(kind, delay));
}

engine::Routine UIMap2PuzzleButton::AnimateProgressCR(AnimateProgressKind kind, float delay) {
    ShowPrice(false);
    SetSprite(kind == AnimateProgressKind::AllPuzzlesBecomingPlayable ? lockedSprite2 : completedSprite);
    co_await engine::WaitForSeconds(delay);
    // Looked up after the wait, since the image may have gone in the meantime.
    engine::Image* i = image.Get();
    engine::Transform* t = i ? engine::Transform::Of(i->gameObject()) : nullptr;
    if (kind == AnimateProgressKind::PuzzleCompleted) {
        UIMapTweens::Pop(t);
        co_await engine::WaitForSeconds(0.5f);
        SetSprite(completedSprite);
        co_return;
    }
    UIMapTweens::Flip(t);
    // The new sprite comes FlipHalf seconds into the turn, not at its start. With a delay of 2 it
    // appears at 2 + FlipHalf.
    co_await engine::WaitForSeconds(UIMapTweens::FlipHalf);
    if (kind == AnimateProgressKind::AllPuzzlesCompleted) {
        SetSprite(completedSprite2);
    } else {
        SetSprite(lockedSprite);
        ShowPrice(true);
    }
}

const engine::Sprite& UIMap2PuzzleButton::CurrentSprite() const {
    // A static empty sprite, so that the returned reference stays valid when there is no image.
    static const engine::Sprite none;
    const engine::Image* i = image.Get();
    return i ? i->sprite : none;
}

bool UIMap2PuzzleButton::PriceShown() const {
    const engine::Text* t = tokenText.Get();
    return t && t->gameObject()->ActiveSelf();
}

bool UIMap2PuzzleButton::Interactable() const {
    const engine::Button* b = button.Get();
    return b && b->Interactable();
}

void UIMap2PuzzleButton::SetSprite(const engine::Sprite& sprite) {
    if (engine::Image* i = image.Get()) i->sprite = sprite;
}

void UIMap2PuzzleButton::ShowPrice(bool shown) {
    if (engine::Text* t = tokenText.Get()) t->gameObject()->SetActive(shown);
}
