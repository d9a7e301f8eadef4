#pragma once
// The pop that puts a found sticker on its place in the group row: the sticker swells in over a turning
// glow, then settles. Its effect object is inactive when idle.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>

namespace engine {
class CanvasGroup;
class GameObject;
class RawImage;
class Image;
class Texture;
} // namespace engine

class UIGiveSticker : public BaseSceneComponent {
public:
    // ---- Set in the scene ----
    engine::Ref<engine::CanvasGroup> glowCanvasGroup;
    engine::Ref<engine::CanvasGroup> iconCanvasGroup;
    engine::Ref<engine::Image> glow;
    engine::Ref<engine::RawImage> icon;
    engine::Ref<engine::GameObject> gfx;

    template <class V> void Fields(V& v) {
        v("glowCanvasGroup", glowCanvasGroup);
        v("iconCanvasGroup", iconCanvasGroup);
        v("glow", glow);
        v("icon", icon);
        v("gfx", gfx);
    }

    void Start() override;
    void Update() override;

    void SetIconSprite(std::shared_ptr<engine::Texture> picture);
    void Show();
    void Hide();

private:
    engine::Routine ShowCR();
    engine::Coroutine show_;
};
