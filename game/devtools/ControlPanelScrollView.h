#pragma once
// The text log of a debug page: written lines and time-stamped log lines in one scrolling box.
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>

class ControlPanelScrollView {
public:
    enum class LogType { Log, Warning, Error };

    explicit ControlPanelScrollView(std::string tag = {}) : tag_(std::move(tag)) {}

    void Write(std::string_view s);
    void WriteLine(std::string_view s);
    // "[HH:mm:ss.fff] s", local time.
    void Log(std::string_view s, LogType type = LogType::Log);
    // Empties the buffer; the box keeps showing the old text until the next write.
    void Clear() { builder_.clear(); }
    void Draw();

    const std::string& ShownText() const { return builderString_; }
    const std::string& Tag() const { return tag_; }

private:
    engine::Vector2 scroll_;
    std::string builder_;
    std::string builderString_;
    std::string tag_;
};
