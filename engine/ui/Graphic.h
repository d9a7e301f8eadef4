#pragma once
// Base of everything the renderer draws: a colour and the raycast-target flag. A graphic needs a
// RectTransform on its object; its rect is that transform's rect.
//
// For the renderer: the drawn colour is color x tint x the alpha of the canvas groups above
// (Canvas::FrameDrawList gives it ready); the kind tells which subclass to read.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class RectTransform;
class Canvas;

enum class GraphicKind { Empty, Image, RawImage, Text, Particles };

class Graphic : public Component {
public:
    explicit Graphic(GraphicKind kind) : kind_(kind) {}

    engine::Color color = engine::Color::White();
    // Hit by raycasts (and so takes pointer events for its object and the handlers above it).
    bool raycastTarget = true;
    // Template properties (see ComponentRegistry).
    template <class V> void GraphicFields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }
    // The state colour set by selectables (normal, pressed, disabled): multiplies color when drawn.
    engine::Color tint = engine::Color::White();

    GraphicKind Kind() const { return kind_; }
    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this graphic's object.
    Canvas* canvas() const;

    // Alpha without touching the colour channels (what fade tweens use).
    float Alpha() const { return color.a; }
    void Alpha(float a) { color.a = a; }

    // Subclasses that override these call the base first.
    void Awake() override;
    void OnDestroy() override;

    // Whether this graphic produces anything to draw (the empty graphic doesn't, but still takes hits).
    virtual bool Draws() const { return true; }
    // Extra hit test after the rect test (e.g. shapes); true by default.
    virtual bool IsRaycastLocationValid(float /*localX*/, float /*localY*/) const { return true; }

private:
    GraphicKind kind_;
};

} // namespace engine
