#pragma once
// The text log of a debug page: written lines and time-stamped log lines in one scrolling box.
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>

class ControlPanelScrollView {
public:
    enum class LogType { Log, Warning, Error };
    // The box keeps the latest lines up to about this many characters.
    static constexpr std::size_t MaxShownChars = 64 * 1024;

    explicit ControlPanelScrollView(std::string tag = {}) : tag_(std::move(tag)) {}

    void Write(std::string_view s);
    void WriteLine(std::string_view s);
    // "[HH:mm:ss.fff] s", local time.
    void Log(std::string_view s, LogType type = LogType::Log);
    // Empties the box at once.
    void Clear() { builder_.clear(); }
    void Draw();

    const std::string& ShownText() const { return builder_; }
    const std::string& Tag() const { return tag_; }

private:
    engine::Vector2 scroll_;
    // What the box shows: the latest whole lines, at most MaxShownChars.
    std::string builder_;
    std::string tag_;
};
