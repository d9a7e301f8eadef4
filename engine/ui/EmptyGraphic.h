#pragma once
// Draws nothing but takes touches: the invisible hit areas behind popups and over pictures.
#include "engine/ui/Graphic.h"

namespace engine {

class EmptyGraphic : public Graphic {
public:
    template <class V> void Fields(V& v) { GraphicFields(v); }
    EmptyGraphic() : Graphic(GraphicKind::Empty) {}
    bool Draws() const override { return false; }
};

} // namespace engine
