#pragma once
// The short celebration over the crossword screen when a word finds a bonus puzzle: a star and a glow
// fade in, the message and the bonus puzzle's phrase appear, 25 coins fly to the counter, and it fades
// away again (about 11.25 s in all). Its overlay object is active exactly while it plays.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class UIBonusPuzzleFound : public BaseSceneComponent {
public:
    static constexpr int CoinGift = 25;

    // ---- Set in the scene ----
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> phraseText;
    engine::Ref<engine::CanvasGroup> glowCanvasGroup;
    engine::Ref<engine::CanvasGroup> starCanvasGroup;
    engine::Ref<engine::Image> glow;

    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("messageText", messageText);
        v("phraseText", phraseText);
        v("glowCanvasGroup", glowCanvasGroup);
        v("starCanvasGroup", starCanvasGroup);
        v("glow", glow);
    }

    void Start() override;
    void Update() override;
    // Leaving the crossword screen mid-play ends the overlay; it doesn't wait there for the next visit.
    void OnDisable() override;

    void Show(int bonusPuzzleNumber, std::function<void()> onDone);
    void Show(int bonusPuzzleNumber) { Show(bonusPuzzleNumber, {}); }
    bool IsVisible() const;
    bool CanShow() const { return !IsVisible(); }

private:
    engine::Routine ShowCR(int bonusPuzzleNumber, std::function<void()> onDone);

    engine::Coroutine show_;
};
