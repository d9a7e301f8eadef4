/*
 * Keeps a chapter number and the last look applied, with a sprite and text colour for each look.
 * Refresh derives the look from progress at once, while AnimateProgress reaches it through a timed
 * flip; both go through SetLook.
 */
#pragma once
// The round badge with a chapter's number, in the current, locked or completed look.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class UIMapChapterNumber : public engine::Component {
public:
    // The first kind goes from current to completed, the second from locked to current.
    enum class AnimateProgressKind { AllStandardPuzzlesCompleted = 1, ChapterBecomingPlayable = 2 };
    enum class Look { Current, Locked, Completed };

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> numberText, chapterText;
    engine::Sprite currentChapterSprite, lockedChapterSprite, completedChapterSprite;
    engine::Color currentChapterTextColor = engine::Color::White();
    engine::Color lockedChapterTextColor = engine::Color::Black();
    engine::Color completedChapterTextColor = engine::Color::White();
    template <class V> void Fields(V& v) {
        v("image", image);
        v("numberText", numberText);
        v("chapterText", chapterText);
        v("currentChapterSprite", currentChapterSprite);
        v("lockedChapterSprite", lockedChapterSprite);
        v("completedChapterSprite", completedChapterSprite);
        v("currentChapterTextColor", currentChapterTextColor);
        v("lockedChapterTextColor", lockedChapterTextColor);
        v("completedChapterTextColor", completedChapterTextColor);
    }
    int chapterNumber = 0;

    void RemapReferences(const engine::CloneMap& map) override;
    // Records the number and writes it with two digits (7 shows as 07).
    void Init(int number);
    // Leaves the badge as it is when there is no Progress.
    void Refresh();
    void AnimateProgress(AnimateProgressKind kind, float delay);
    // Sets image, number and caption together; a missing one is skipped, but the look is still
    // recorded.
    void SetLook(Look look);
    Look look() const { return look_; }

private:
    engine::Routine AnimateProgressCR(AnimateProgressKind kind, float delay);
    // Only the recorded value starts as Locked; nothing is drawn until SetLook runs.
    Look look_ = Look::Locked;
};
