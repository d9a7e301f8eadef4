#include "engine/io/Files.h"

#include "engine/core/Debug.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kTag = "[Files] ";

std::string ErrnoText() {
    return std::strerror(errno);
}

// Reads the whole file; none for a missing file or a folder (quietly), none and a log line otherwise.
// Only regular files are read: a FIFO or a device could block the game or never end. The file is
// opened without blocking, so a FIFO with no writer is refused at once instead of hanging in open.
template <class Buffer>
std::optional<Buffer> ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    int fd = Files::OpenRegular(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    ::fstat(fd, &st);
    auto tooLarge = [&] {
        Debug::LogError(std::string(kTag) + "Not reading " + path.string() + ": larger than " +
                        std::to_string(maxBytes) + " bytes");
        ::close(fd);
        return std::nullopt;
    };
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return tooLarge();
    Buffer out;
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    for (;;) {
        if (done == out.size()) out.resize(out.size() + 4096); // the file grew, or reports size 0 (procfs)
        ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + done, out.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Debug::LogError(std::string(kTag) + "Could not read " + path.string() + ": " + ErrnoText());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (done > maxBytes) return tooLarge();
    }
    ::close(fd);
    out.resize(done);
    return out;
}

bool WriteAll(const std::filesystem::path& path, const char* data, std::size_t size) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string name = path.filename().string();
    name.insert(0, 1, '.');
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(++counter);
    std::filesystem::path temp = path.parent_path() / name;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogError(std::string(kTag) + "Could not write " + path.string() + ": " + ErrnoText());
        return false;
    }
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename makes it the file, or a crash could leave it empty.
    bool ok = done == size && ::fsync(fd) == 0;
    std::string why = ok ? std::string() : ErrnoText();
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Debug::LogError(std::string(kTag) + "Could not write " + path.string() + ": " + why);
    }
    return ok;
}

// Component-wise: is `path` the folder itself or inside it?
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue; // trailing separator
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

} // namespace

int Files::OpenRegular(const std::filesystem::path& path, int flags, unsigned mode) {
    int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        const int why = errno;
        if (why == ENOENT || why == ENOTDIR) return -1;
        if (why == EISDIR) return -1; // a folder where a file is looked for: nothing to read
        if (why == ELOOP)
            Debug::LogError(std::string(kTag) + "Not opening " + path.string() + ": it is a link");
        else if (why == ENXIO) // a FIFO nobody reads
            Debug::LogError(std::string(kTag) + "Not opening " + path.string() + ": not a regular file");
        else
            Debug::LogError(std::string(kTag) + "Could not open " + path.string() + ": " +
                            std::strerror(why));
        errno = why;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        if (!folder)
            Debug::LogError(std::string(kTag) + "Not opening " + path.string() + ": not a regular file");
        ::close(fd);
        errno = folder ? EISDIR : EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& path, std::size_t maxBytes) {
    return ReadAll<std::string>(path, maxBytes);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::filesystem::path& path,
                                                          std::size_t maxBytes) {
    return ReadAll<std::vector<std::uint8_t>>(path, maxBytes);
}

bool Files::WriteText(const std::filesystem::path& path, std::string_view text) {
    return WriteAll(path, text.data(), text.size());
}

bool Files::WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    Debug::LogError(std::string(kTag) + "Could not delete " + path.string() + ": " + ErrnoText());
    return false;
}

std::optional<std::filesystem::path> Files::Confine(const std::filesystem::path& folder,
                                                    std::string_view relative) {
    auto refuse = [&](const char* why) -> std::optional<std::filesystem::path> {
        Debug::LogError(std::string(kTag) + "Refused the path \"" + std::string(relative) + "\": " + why +
                        " (" + folder.string() + ")");
        return std::nullopt;
    };
    if (relative.empty()) return refuse("empty path");
    if (relative.find('\0') != std::string_view::npos) return refuse("holds a NUL character");
    std::filesystem::path rel{std::string(relative)};
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return refuse("absolute path");
    for (const auto& part : rel)
        if (part == "..") return refuse("leads out of its folder");

    // Links inside the folder may point anywhere: resolve them and check where the path really ends up.
    std::error_code ec;
    std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
    if (ec) base = std::filesystem::absolute(folder, ec).lexically_normal();
    std::filesystem::path joined = base / rel;
    std::filesystem::path real = std::filesystem::weakly_canonical(joined, ec);
    if (ec) return refuse("cannot be resolved");
    if (!IsInside(real, base)) return refuse("a link leads out of its folder");
    return joined.lexically_normal();
}

} // namespace engine
