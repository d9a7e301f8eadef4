#include "platform/records/JsonLinesFile.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
    // Never appended through a link or into a FIFO planted in the data folder.
    bool ok = false;
    if (int fd = engine::Files::OpenRegular(file_, O_WRONLY | O_APPEND | O_CREAT, 0644); fd >= 0) {
        std::size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ok = done == text.size();
        ::close(fd);
    }
    if (!ok && !failed_) {
        failed_ = true;
        // Not through the engine log at warning level: the crash reporter forwards those, and its own
        // record file may be the one failing.
        engine::Debug::Log("[JsonLinesFile] Could not write " + file_.string());
    }
}

} // namespace platform
