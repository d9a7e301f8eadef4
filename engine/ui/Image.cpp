/*
 * Fits the drawn area to the sprite's proportions, or the transform to the sprite's pixel size.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

engine::Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    engine::Rect r = rt->GetRect();
    Vector2 s = sprite.pixelSize;
    if (!preserveAspect || s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = s.x / s.y, rectRatio = r.width / r.height;
    Vector2 piv = rt->Pivot();
    if (spriteRatio > rectRatio) {
        // A 200x100 sprite in a 100x100 rect becomes 50 high; pivot y 0.5 puts 25 of the spare
        // height below it.
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * piv.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * piv.x;
        r.width = w;
    }
    return r;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || sprite.pixelSize.x <= 0 || sprite.pixelSize.y <= 0) return;
    // With the anchors together, the size delta is the rect's size, independent of the parent.
    rt->AnchorMax(rt->AnchorMin());
    rt->SizeDelta(sprite.pixelSize);
}

} // namespace engine
