#include "platform/records/JsonLinesFile.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/io/Folders.h"

#include <fstream>

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(file.has_parent_path() ? std::move(file) : engine::Folders::PersistentDataPath() / file),
      maxBytes_(maxBytes) {}

void JsonLinesFile::Write(const std::string& call, const nlohmann::json& values) {
    nlohmann::json line = nlohmann::json::object();
    line["time"] = engine::DateTime::UtcNow().ToIsoString();
    line["call"] = call;
    if (values.is_object())
        for (const auto& [key, value] : values.items())
            line[key] = value;
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::lock_guard<std::mutex> lock(mutex_);
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::uintmax_t size =
        std::filesystem::exists(file_, ec) ? std::filesystem::file_size(file_, ec) : 0;
    if (!ec && size > 0 && size + text.size() > maxBytes_) {
        std::filesystem::path aside = file_;
        aside += ".1";
        std::filesystem::rename(file_, aside, ec);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text;
    if (!out && !failed_) {
        failed_ = true;
        // Not through the engine log at warning level: the crash reporter forwards those, and its own
        // record file may be the one failing.
        engine::Debug::Log("[JsonLinesFile] Could not write " + file_.string());
    }
}

} // namespace platform
