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
        Scroll,
        Signal,
        Key,      // a named key: "F12" (the developer key)
        GuiTap,   // a press on the debug GUI's control with this text, released the frame after
        GuiWheel, // the mouse wheel turned over the debug GUI, delta.y lines (negative: down the list)
        Type,     // text typed on the keyboard
        Link      // a link opening the running game, as a second start with --link hands it over
    };
    Kind kind = Kind::PointerMove;
    int pointer = 0;          // 0 is the mouse; touches count from 1
    engine::Vector2 position; // pointer events, and where a scroll happened
    engine::Vector2 delta;    // Scroll: how far the content under it moves, screen pixels
    bool on = false;          // Focus: gained; Pause: paused; Tap: this is the release half
    int signal = 0;           // Signal: the signal the game sends itself (a kill or a quit from outside)
    std::string text;         // Screenshot: the file; Tap: the widget's name path; Key: its name;
                              // GuiTap: the control's text; Type: the text; Link: the link
    int line = 0;             // the input script's line it came from (0: not from a script)
};

} // namespace frontend
