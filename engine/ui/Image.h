#pragma once
// A sprite drawn into the rect, tinted by the colour. Without a sprite the renderer fills the rect with
// the colour. Sliced uses the sprite's borders; Filled shows only fillAmount of it.
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    Image() : Graphic(GraphicKind::Image) {}

    template <class V> void Fields(V& v) {
        GraphicFields(v);
        v("sprite", sprite);
        v("type", type);
        v("fillAmount", fillAmount);
        v("fillClockwise", fillClockwise);
        v("preserveAspect", preserveAspect);
    }
    engine::Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1.0f; // 0..1, used when Filled
    bool fillClockwise = true;
    // Keep the sprite's proportions inside the rect (needs the sprite's pixel size).
    bool preserveAspect = false;

    // The rect the sprite covers in local space once preserveAspect is applied.
    engine::Rect DrawRect() const;
    // Sizes the rect to the sprite's pixel size (when known).
    void SetNativeSize();
    float FillAmount() const { return fillAmount; }
    void FillAmount(float v) { fillAmount = v < 0 ? 0 : (v > 1 ? 1 : v); }
};

} // namespace engine
