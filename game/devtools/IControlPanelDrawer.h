#pragma once
// A page of the debug control panel. Managers implement it; the panel finds them, calls Init once and
// Draw with the page's rectangle while the page shows.
#include "engine/math/Rect.h"

class IControlPanelDrawer {
public:
    virtual ~IControlPanelDrawer() = default;
    virtual void Init() = 0;
    virtual void Draw(const engine::Rect& rect) = 0;
};
