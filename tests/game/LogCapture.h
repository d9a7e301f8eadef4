/*
 * Subscribes to the engine's message event on construction and copies each line's text and type
 * into a list, ignoring the second string; tests count, search or clear that list before
 * destruction unsubscribes.
 */
#pragma once
// Collects the engine log lines raised while it lives, and keeps the console quiet for expected errors.
#include "engine/core/Debug.h"

#include <string>
#include <vector>

struct LogCapture {
    struct Line {
        std::string text;
        engine::LogType type;
    };
    std::vector<Line> lines;
    engine::EventToken token;

    LogCapture() {
        engine::Debug::SetConsoleEnabled(false);
        // The handler holds this, so the object must stay at one address until the destructor
        // unsubscribes it.
        token = engine::Debug::logMessageReceived.Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                lines.push_back({text, type});
            });
    }
    ~LogCapture() {
        engine::Debug::logMessageReceived.Unsubscribe(token);
        engine::Debug::SetConsoleEnabled(true);
    }

    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.type == type;
        return n;
    }
    bool Contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
};
