#pragma once
// One puzzle's button on the split-word map: open, partly solved, completed, locked with its price in the
// current chapter; completed in earlier chapters; shut in later ones (and wherever the catalogue has no
// puzzle for its number). It knows the timed turns that carry it to its new look after a completion.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Sprite.h"

#include <functional>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class UIMap2PuzzleButton : public engine::Component {
public:
    enum class AnimateProgressKind {
        PuzzleCompleted = 1,
        AllPuzzlesCompleted = 2,
        AllPuzzlesBecomingPlayable = 3
    };

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> tokenText, devText;
    engine::Sprite openSprite, lockedSprite, partiallyCompletedSprite, completedSprite, completedSprite2,
        blankSprite, lockedSprite2;
    template <class V> void Fields(V& v) {
        v("button", button);
        v("image", image);
        v("tokenText", tokenText);
        v("devText", devText);
        v("openSprite", openSprite);
        v("lockedSprite", lockedSprite);
        v("partiallyCompletedSprite", partiallyCompletedSprite);
        v("completedSprite", completedSprite);
        v("completedSprite2", completedSprite2);
        v("blankSprite", blankSprite);
        v("lockedSprite2", lockedSprite2);
    }
    int Index = 0, Chapter = 0, Puzzle = 0;
    engine::TweenHandle pulseTweener;

    void RemapReferences(const engine::CloneMap& map) override;
    void OnDisable() override { KillPulseTweener(); }

    void Init(int index, int chapterNumber, int puzzleNumber, std::function<void()> onClick);
    void Refresh();
    void Pulse();
    void KillPulseTweener();
    void AnimateProgress(AnimateProgressKind kind, float delay);

    const engine::Sprite& CurrentSprite() const;
    bool PriceShown() const;
    bool Interactable() const;

private:
    engine::Routine AnimateProgressCR(AnimateProgressKind kind, float delay);
    void SetSprite(const engine::Sprite& sprite);
    void ShowPrice(bool shown);
};
