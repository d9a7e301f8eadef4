#pragma once
// One control as the last GUI pass laid it out. Tests read the layout through these and press a control
// by sending the pointer to its centre; the desktop ignores them.
#include "engine/math/Rect.h"

#include <string>

namespace engine {

struct GuiItem {
    enum class Kind {
        Label,
        Box,
        Button,
        TextField,
        Toggle,
        ToolbarButton,
        Texture,
        Area,
        ScrollView,
        Slider
    };
    Kind kind;
    std::string text;
    Rect rect;             // screen pixels, x and y from the top-left corner
    bool enabled = true;   // false inside a disabled stretch
    bool selected = false; // a toggle that is on, the chosen toolbar button
};

} // namespace engine
