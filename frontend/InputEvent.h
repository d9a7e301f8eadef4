#pragma once
// One thing the player did, from the window's event pump or from an input script. Positions are screen
// pixels of the game area (origin at its lower-left corner, y up), as the engine's input expects them;
// a script's events carry canvas coordinates until the front end converts them.
#include "engine/math/Vector2.h"

#include <string>

namespace frontend {

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Back,
        Focus,
        Pause,
        Quit,
        Screenshot,
        Tap,
        Scroll
    };
    Kind kind = Kind::PointerMove;
    int pointer = 0;          // 0 is the mouse; touches count from 1
    engine::Vector2 position; // pointer events, and where a scroll happened
    engine::Vector2 delta;    // Scroll: how far the content under it moves, screen pixels
    bool on = false;          // Focus: gained; Pause: paused; Tap: this is the release half
    std::string text;         // Screenshot: the file; Tap: the widget's name path
    int line = 0;             // the input script's line it came from (0: not from a script)
};

} // namespace frontend
