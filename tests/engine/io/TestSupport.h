#pragma once
// Helpers for the io tests: a temporary folder per test and a log listener.
#include "engine/core/Debug.h"
#include "engine/io/Files.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace iotest {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pictogrid-io-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        engine::Files::FlushWrites(); // nothing of this test is written into the folder once it is gone
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Records every log line while alive, and keeps them off the console.
class LogCapture {
public:
    LogCapture() {
        token_ = engine::Debug::logMessageReceived.Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                lines.push_back({type, text});
            });
        engine::Debug::SetConsoleEnabled(false);
    }
    ~LogCapture() {
        engine::Debug::SetConsoleEnabled(true);
        engine::Debug::logMessageReceived.Unsubscribe(token_);
    }
    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.type == type;
        return n;
    }
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    struct Line {
        engine::LogType type;
        std::string text;
    };
    std::vector<Line> lines;

private:
    engine::EventToken token_ = 0;
};

} // namespace iotest
