#pragma once
// The found overlay over the crossword screen: the sticker's group slides in with the new place still a
// silhouette, the sticker pops onto it, 10 coins fly to the counter, and the row slides away. Its
// overlay object is active exactly while it plays (about 8 s).
#include "economy/StickerCollectionAsset.h"
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine
class UIGiveSticker;
class UIStickerGroup;

class UIStickerFound : public BaseSceneComponent {
public:
    // ---- Set in the scene ----
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<UIStickerGroup> uiStickerGroup;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> stickerText;
    engine::Ref<UIGiveSticker> uiGiveSticker;

    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("uiStickerGroup", uiStickerGroup);
        v("messageText", messageText);
        v("stickerText", stickerText);
        v("uiGiveSticker", uiGiveSticker);
    }

    void Start() override;
    // Leaving the crossword screen mid-play ends the overlay; the sticker is still owned.
    void OnDisable() override;

    void Show(const Sticker& sticker, std::function<void()> onDone);
    // The sticker a word earns, without a callback.
    void Show(const std::u16string& word);
    bool isVisible() const;
    bool CanShow() const { return !isVisible(); }

private:
    engine::Routine ShowCR(Sticker sticker);
    void Finish();

    engine::Coroutine show_;
    std::function<void()> onDone_;
};
