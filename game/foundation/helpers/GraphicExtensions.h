#pragma once
// Set one channel of a UI graphic's colour and keep the others.
#include "engine/ui/Graphic.h"

class GraphicExtensions {
public:
    static void SetColorRed(engine::Graphic* g, float r) { g->color.r = r; }
    static void SetColorGreen(engine::Graphic* g, float green) { g->color.g = green; }
    static void SetColorBlue(engine::Graphic* g, float b) { g->color.b = b; }
    static void SetColorAlpha(engine::Graphic* g, float a) { g->color.a = a; }
};
