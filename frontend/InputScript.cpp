/*
 * Reads a text script whose lines hold a frame number, a keyword and its arguments, and tells
 * which events fall on a given frame. Load reads the file and hands its text to Parse, which has
 * ParseEvent build each event and keeps the results in file order. EventsFor and LastFrame only
 * scan that list. A line that can't be read is logged and skipped, while a file that can't be read
 * fails the load.
 */
#include "frontend/InputScript.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"

#include <csignal>
#include <sstream>

namespace frontend {

namespace {

// Only the exact lower-case words count; on anything else out keeps its value and the caller drops
// the line.
bool ReadOnOff(std::istringstream& in, bool& out) {
    std::string word;
    if (!(in >> word)) return false;
    if (word == "on")
        out = true;
    else if (word == "off")
        out = false;
    else
        return false;
    return true;
}

// Rest of the line after the keyword, trimmed (file names and name paths may hold spaces).
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    auto first = rest.find_first_not_of(" \t");
    // On a file with Windows line ends getline leaves the carriage return on the line, and a name
    // path ending in it would match no widget.
    auto last = rest.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
}

// The stream stands just behind the keyword. Kinds that take free text return from their own
// branch, since spaces belong to it; the others go on to the check for leftover words.
std::optional<InputEvent> ParseEvent(const std::string& word, std::istringstream& in) {
    using K = InputEvent::Kind;
    InputEvent e;
    if (word == "down" || word == "move" || word == "up") {
        e.kind = word == "down" ? K::PointerDown : word == "move" ? K::PointerMove : K::PointerUp;
        // Negative pointers are refused: the front end uses -1 for "no pointer followed".
        if (!(in >> e.pointer >> e.position.x >> e.position.y) || e.pointer < 0) return std::nullopt;
    } else if (word == "back") {
        e.kind = K::Back;
    } else if (word == "quit") {
        e.kind = K::Quit;
    } else if (word == "signal") {
        e.kind = K::Signal;
        std::string name;
        if (!(in >> name) || (name != "kill" && name != "term")) return std::nullopt;
        e.signal = name == "kill" ? SIGKILL : SIGTERM;
    } else if (word == "focus" || word == "pause") {
        e.kind = word == "focus" ? K::Focus : K::Pause;
        if (!ReadOnOff(in, e.on)) return std::nullopt;
    } else if (word == "key") {
        e.kind = K::Key;
        if (!(in >> e.text) || e.text != "F12") return std::nullopt;
    } else if (word == "screenshot" || word == "tap") {
        e.kind = word == "tap" ? K::Tap : K::Screenshot;
        e.text = Rest(in);
        if (e.text.empty()) return std::nullopt;
        return e;
    } else if (word == "gui-wheel") {
        e.kind = K::GuiWheel;
        if (!(in >> e.delta.y)) return std::nullopt;
    } else if (word == "wheel") {
        // lines of the mouse wheel over the game at a canvas point; the front end turns them into pixels
        e.kind = K::Scroll;
        if (!(in >> e.position.x >> e.position.y >> e.delta.y)) return std::nullopt;
    } else if (word == "type" || word == "link") {
        e.kind = word == "type" ? K::Type : K::Link;
        e.text = Rest(in);
        // A backspace is written as a backslash and a b, so "ab\b" becomes three characters. The
        // search can restart from the beginning each time because the replacement holds no
        // backslash.
        if (e.kind == K::Type)
            for (std::size_t at; (at = e.text.find("\\b")) != std::string::npos;)
                e.text.replace(at, 2, "\b");
        if (e.text.empty()) return std::nullopt;
        return e;
    } else if (word == "gui") {
        e.kind = K::GuiTap;
        std::string text = Rest(in);
        // Done after the trimming in Rest, so a line break written at either end of the control's
        // text survives.
        for (std::size_t at; (at = text.find("\\n")) != std::string::npos;)
            text.replace(at, 2, "\n");
        e.text = text;
        if (e.text.empty()) return std::nullopt;
        return e;
    } else {
        return std::nullopt;
    }
    // A leftover word voids the whole line: "12 back now" is skipped, not played as "back".
    std::string extra;
    if (in >> extra) return std::nullopt;
    return e;
}

} // namespace

InputScript InputScript::Parse(const std::string& text) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in a warning or a script failure is the
        // line's place in the file.
        ++number;
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        long frame = 0;
        std::string word;
        // Stays empty when the frame or keyword is missing or the frame is out of range. Frames
        // start at 1 because the front end raises its counter before it asks for events.
        std::optional<InputEvent> event;
        if (in >> frame >> word && frame >= 1 && frame <= MaxFrame) event = ParseEvent(word, in);
        if (!event) {
            engine::Debug::LogWarning("[InputScript] Line " + std::to_string(number) +
                                      " can't be read, skipped: " + line);
            continue;
        }
        event->line = number;
        script.lines_.push_back({frame, *event});
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file) {
    // A regular file of a sane size only: a FIFO would hang the start, a huge file eat the memory.
    auto text = engine::Files::ReadText(file, MaxFileBytes);
    if (!text) {
        engine::Debug::LogError("[InputScript] Can't read " + file.string());
        return std::nullopt;
    }
    return Parse(*text);
}

// Events come in file order, whatever their kind. A tap written for frame 30 is returned at 30 as
// the press and again at 31 with on set as the release.
std::vector<InputEvent> InputScript::EventsFor(long frame) const {
    std::vector<InputEvent> events;
    for (const auto& line : lines_) {
        if (line.frame == frame) events.push_back(line.event);
        // a tap's second half: the release, tagged so the front end knows which tap it ends
        if ((line.event.kind == InputEvent::Kind::Tap || line.event.kind == InputEvent::Kind::GuiTap) &&
            line.frame + 1 == frame) {
            // A copy, so the stored line stays a press; it keeps the text, by which the front end
            // finds where the tap went down.
            InputEvent up = line.event;
            up.on = true;
            events.push_back(up);
        }
    }
    return events;
}

// Lines may stand in any frame order, so the highest is searched for; a script without events
// gives 0.
long InputScript::LastFrame() const {
    long last = 0;
    for (const auto& line : lines_)
        last = std::max(last, line.event.kind == InputEvent::Kind::Tap ? line.frame + 1 : line.frame);
    return last;
}

} // namespace frontend
