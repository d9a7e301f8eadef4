#pragma once
// Stock debug page: the screen's and the input's facts, and a resolution switch (the window takes the
// size typed in).
#include "devtools/IControlPanelDrawer.h"

#include "engine/core/Component.h"

#include <string>

class DeviceControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    int width = 0;
    int height = 0;

    // A text that isn't a whole number counts as 0.
    static int ParseInt(const std::string& text);

    void Init() override;
    void Draw(const engine::Rect& rect) override;
};
