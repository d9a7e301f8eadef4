#pragma once
// A texture (a downloaded or decoded picture) drawn into the rect, tinted by the colour. uvRect picks the
// part of the texture shown (0..1 in both axes).
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    RawImage() : Graphic(GraphicKind::RawImage) {}
    template <class V> void Fields(V& v) { GraphicFields(v); }

    std::shared_ptr<Texture> texture;
    engine::Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
