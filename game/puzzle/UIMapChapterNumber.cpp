/*
 * Picks a badge's look from the player's progress and applies it to the image and both texts
 * through SetLook, which also records it. Init must supply the chapter number before Refresh can
 * compare it with the current chapter. The animation routine sets the old look, waits, flips the
 * badge and then sets the new look, ending where Refresh would.
 */
#include "puzzle/UIMapChapterNumber.h"

#include "puzzle/Progress.h"
#include "puzzle/UIMapTweens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdio>

void UIMapChapterNumber::RemapReferences(const engine::CloneMap& map) {
    map.Remap(image);
    map.Remap(numberText);
    map.Remap(chapterText);
}

void UIMapChapterNumber::Init(int number) {
    chapterNumber = number;
    char digits[16];
    // Two digits are a minimum width, so 123 stays 123; 16 bytes hold any 32-bit int with its sign
    // and terminator.
    std::snprintf(digits, sizeof digits, "%02d", number);
    if (engine::Text* t = numberText.Get()) t->text = digits;
}

void UIMapChapterNumber::Refresh() {
    Progress* progress = Progress::Find();
    if (!progress) return;
    // The current chapter already looks completed once only its boss is left. Chapters neither
    // current nor completed look locked.
    if (chapterNumber == progress->GetCurrentChapter())
        SetLook(progress->IsCompletedChapterExceptBoss(chapterNumber) ? Look::Completed : Look::Current);
    else if (progress->IsCompletedChapter(chapterNumber))
        SetLook(Look::Completed);
    else
        SetLook(Look::Locked);
}

void UIMapChapterNumber::SetLook(Look look) {
    look_ = look;
    const engine::Sprite& sprite = look == Look::Current  ? currentChapterSprite
                                   : look == Look::Locked ? lockedChapterSprite
                                                          : completedChapterSprite;
    engine::Color colour = look == Look::Current  ? currentChapterTextColor
                           : look == Look::Locked ? lockedChapterTextColor
                                                  : completedChapterTextColor;
    if (engine::Image* i = image.Get()) i->sprite = sprite;
    if (engine::Text* t = numberText.Get()) t->color = colour;
    if (engine::Text* t = chapterText.Get()) t->color = colour;
}

void UIMapChapterNumber::AnimateProgress(AnimateProgressKind kind, float delay) {
    StartCoroutine(AnimateProgressCR(kind, delay));
}

engine::Routine UIMapChapterNumber::AnimateProgressCR(AnimateProgressKind kind, float delay) {
    bool opening = kind == AnimateProgressKind::ChapterBecomingPlayable;
    // The starting look is set again because progress may already hold the new state.
    SetLook(opening ? Look::Locked : Look::Current);
    co_await engine::WaitForSeconds(delay);
    engine::Image* i = image.Get();
    UIMapTweens::Flip(i ? engine::Transform::Of(i->gameObject()) : nullptr);
    // The new look goes on FlipHalf seconds after the flip starts, not when it ends.
    co_await engine::WaitForSeconds(UIMapTweens::FlipHalf);
    SetLook(opening ? Look::Current : Look::Completed);
}
