#pragma once
// One puzzle's button on the classic map: its look follows the puzzle's progress (open, partly solved,
// completed with its map letter, locked with its price, offered for a video), and it knows the timed
// animations that carry it to its new look after a completed puzzle.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

class UIMapBossGlow;
class UIMapButtonHighlight;

class UIMapPuzzleButton : public engine::Component {
public:
    enum class AnimateProgressKind {
        StandardPuzzleCompleted = 1,
        AllStandardPuzzlesCompleted = 2,
        BossPuzzleUnlocked = 3,
        BossPuzzleCompleted = 4,
        AllStandardPuzzlesBecomingPlayable = 5,
        WordCompleted = 6
    };

    // (chapter number, puzzle number) of every tap on any map button.
    static inline engine::Event<int, int> onButtonClick;

    engine::Ref<UIMapBossGlow> mapBossGlowTemplate;
    engine::Ref<engine::GameObject> gfx;
    engine::Ref<engine::RectTransform> gfxRectTransform;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> tokenText, letterText, devText;
    engine::Sprite openSprite, lockedSprite, partiallyCompletedSprite, completedSprite, completedSprite2,
        bossSprite, bossSprite2, partiallyCompletedBossSprite, videoSprite, lockedSprite2, bossSprite3;
    engine::Color letterColour1 = engine::Color::Black();
    engine::Color letterColour2 = engine::Color::White();
    template <class V> void Fields(V& v) {
        v("mapBossGlowTemplate", mapBossGlowTemplate);
        v("gfx", gfx);
        v("button", button);
        v("image", image);
        v("tokenText", tokenText);
        v("letterText", letterText);
        v("devText", devText);
        v("openSprite", openSprite);
        v("lockedSprite", lockedSprite);
        v("partiallyCompletedSprite", partiallyCompletedSprite);
        v("completedSprite", completedSprite);
        v("completedSprite2", completedSprite2);
        v("bossSprite", bossSprite);
        v("bossSprite2", bossSprite2);
        v("partiallyCompletedBossSprite", partiallyCompletedBossSprite);
        v("videoSprite", videoSprite);
        v("lockedSprite2", lockedSprite2);
        v("bossSprite3", bossSprite3);
        v("letterColour1", letterColour1);
        v("letterColour2", letterColour2);
    }
    int chapterNumber = 0;
    int puzzleNumber = 0;
    engine::Ref<UIMapButtonHighlight> highlight;
    bool boss = false;
    bool free = false;
    engine::Ref<UIMapBossGlow> mapBossGlow;
    engine::TweenHandle pulseTweener;

    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDisable() override;

    void Init(int chapter, int puzzle, char16_t letter);
    void Refresh();
    void OnButtonClick();
    void Pulse();
    void KillPulseTweener();
    // Gives its highlight ring back to the map's pool, if it has one.
    void ReturnHighlight();
    void AnimateProgress(AnimateProgressKind kind, float delay);

    // The sprite shown now (for the map's own checks and tests).
    const engine::Sprite& CurrentSprite() const;

private:
    engine::Routine AnimateProgressCR(AnimateProgressKind kind, float delay);
    void SetSprite(const engine::Sprite& sprite);
    void ShowPrice(bool shown);
    void ShowLetter(bool shown, engine::Color colour);
    void Interactable(bool value);
    void TakeHighlight();
    engine::Transform* GfxTransform() const;
    engine::Transform* LetterTransform() const;
};
