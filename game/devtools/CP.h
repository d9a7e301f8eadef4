#pragma once
// Layout helpers of the debug pages: an element of CP::LO(w, h) is w of the page's width wide and h of
// its height high; a share of 0 leaves that side free.
#include "engine/gui/GuiOptions.h"
#include "engine/math/Rect.h"

class CP {
public:
    static engine::GuiOptions LayoutOptions(float w, float h, const engine::Rect& r);
    // On the registered panel's page rectangle (only pages call these, and only the panel draws pages).
    static engine::GuiOptions LO(float w, float h);
    static engine::GuiOptions LO(float w, float h, const engine::Rect& r) { return LayoutOptions(w, h, r); }
    static float PW(float w);
    static float PH(float h);
    static float PW(float w, const engine::Rect& r) { return r.width * w; }
    static float PH(float h, const engine::Rect& r) { return r.height * h; }
    static float PixelsForWidth(float w, const engine::Rect& r) { return r.width * w; }
    static float PixelsForHeight(float h, const engine::Rect& r) { return r.height * h; }
};
