#pragma once
// A record file of one JSON object a line, as the desktop stand-ins of the outside services keep them in
// the data folder: {"time": UTC time, "call": the call, ...its values}. At 4 MB the file moves aside to
// NAME.1 (replacing an older one) and a fresh file starts. Safe to write from any thread.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

namespace platform {

class JsonLinesFile {
public:
    static constexpr std::uintmax_t MaxBytes = 4u * 1024u * 1024u;

    // A file name alone lands in the persistent-data folder.
    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes = MaxBytes);

    const std::filesystem::path& File() const { return file_; }
    // Appends one line; a write the disk refuses is logged once and dropped.
    void Write(const std::string& call, const nlohmann::json& values = nlohmann::json::object());

private:
    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::mutex mutex_;
    bool failed_ = false;
};

} // namespace platform
