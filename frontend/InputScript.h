#pragma once
// A recorded or hand-written run of input, one event a line, for automated play:
//
//   # comment
//   <frame> down <pointer> <x> <y>      pointer pressed at canvas point (x, y)
//   <frame> move <pointer> <x> <y>
//   <frame> up <pointer> <x> <y>
//   <frame> tap <name/path>             down on the named widget's centre, up the frame after
//   <frame> back                        the back key
//   <frame> key F12                     the developer key (opens the debug control panel)
//   <frame> gui <text>                  press on the debug GUI's control with this text ("\n" for a line
//                                       break), release the frame after
//   <frame> gui-wheel <lines>           the mouse wheel over the debug GUI where the pointer is
//                                       (negative: down a list)
//   <frame> wheel <x> <y> <lines>       the mouse wheel over the game at canvas point (x, y), a notch a
//                                       line (negative: down a list, as a window's wheel turned towards
//                                       the player)
//   <frame> type <text>                 the text typed on the keyboard ("\b" erases a character)
//   <frame> link <link>                 a link opening the running game (as a second start's --link)
//   <frame> focus on|off
//   <frame> pause on|off
//   <frame> screenshot <file>           the screen of that frame, as PNG
//   <frame> quit
//   <frame> signal kill|term            the game sends itself SIGKILL or SIGTERM (crash and quit tests),
//                                       once the store has written what the frames before saved
//
// Frames count from 1 (the first frame played). Canvas points are in the canvas's reference resolution,
// origin at the lower-left, so a script plays the same at any window size. A line that can't be read is
// logged with its number and skipped. A tap on a widget that isn't there (or isn't active) when its
// frame comes ends the run as failed: the script no longer matches the screens.
#include "frontend/InputEvent.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace frontend {

class InputScript {
public:
    // A frame past this (about nineteen days at 60 frames a second) is refused: no run gets there, and
    // the release a frame later must not overflow.
    static constexpr long MaxFrame = 100'000'000;
    struct Line {
        long frame;
        InputEvent event;
    };

    static InputScript Parse(const std::string& text);
    // Largest script file read (a play-through is a few kilobytes).
    static constexpr std::size_t MaxFileBytes = 16u * 1024u * 1024u;
    // Null (logged) when the file can't be read.
    static std::optional<InputScript> Load(const std::filesystem::path& file);

    const std::vector<Line>& Lines() const { return lines_; }
    // The events of this frame, in file order; a tap's release comes the frame after its press.
    std::vector<InputEvent> EventsFor(long frame) const;
    // Last frame that has an event (0 for an empty script).
    long LastFrame() const;

private:
    std::vector<Line> lines_;
};

} // namespace frontend
