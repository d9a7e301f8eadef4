#include "engine/io/Files.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <future>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>

namespace engine {

namespace {

constexpr const char* kTag = "[Files] ";

std::string ErrnoText() {
    return std::strerror(errno);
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
        return false;
    }
    // The rename itself is durable once the folder is synced.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// The thread that does the writes handed over with WriteTextLater and WriteBytesLater, in the order they
// were handed over. A file handed over again before its turn keeps its place and takes the new content.
class Writer {
public:
    using Content = std::shared_ptr<const std::string>;
    using Waiters = std::vector<std::promise<bool>>;

    // None until the first write is handed over; then alive until the program ends.
    static Writer* Started() { return started_.load(std::memory_order_acquire); }
    // True once the writer is gone, at the program's end: what is handed over then is written at once.
    static bool Gone() { return gone_.load(std::memory_order_acquire); }
    static Writer& Get() {
        static Writer writer;
        started_.store(&writer, std::memory_order_release);
        return writer;
    }

    void Queue(const std::filesystem::path& path, Content content, std::promise<bool> done) {
        std::string key = Key(path);
        std::lock_guard lock(mutex_);
        auto [it, added] = queued_.try_emplace(key, Job{path, nullptr, {}});
        it->second.content = std::move(content);
        it->second.waiters.push_back(std::move(done));
        if (added) order_.push_back(std::move(key));
        if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
        wake_.notify_one();
    }

    // What the file holds once the writes handed over are done, when one of them is still to finish.
    Content Pending(const std::filesystem::path& path) {
        const std::string key = Key(path);
        std::lock_guard lock(mutex_);
        if (auto it = queued_.find(key); it != queued_.end()) return it->second.content;
        if (busy_ == key) return busyContent_;
        return nullptr;
    }

    // Returns once no write of the file is in the writer's hands. With drop, a write still waiting is
    // forgotten (what the caller does next replaces it: its waiters are handed back for that one's
    // answer); otherwise it is waited for.
    Waiters Settle(const std::filesystem::path& path, bool drop) {
        const std::string key = Key(path);
        Waiters dropped;
        std::unique_lock lock(mutex_);
        if (drop)
            if (auto node = queued_.extract(key)) {
                order_.erase(std::find(order_.begin(), order_.end(), key));
                dropped = std::move(node.mapped().waiters);
            }
        if (queued_.contains(key)) { // waited for: the writer can't stay held
            held_ = false;
            wake_.notify_one();
        }
        done_.wait(lock, [&] { return !queued_.contains(key) && busy_ != key; });
        return dropped;
    }

    void Hold(bool held) {
        std::lock_guard lock(mutex_);
        held_ = held;
        wake_.notify_one();
    }

    void Flush() {
        std::unique_lock lock(mutex_);
        held_ = false;
        wake_.notify_one();
        done_.wait(lock, [&] { return order_.empty() && busy_.empty(); });
    }

    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            held_ = false;
            wake_.notify_one();
        }
        if (thread_.joinable()) thread_.join(); // what is still queued is written first
        started_.store(nullptr, std::memory_order_release);
        gone_.store(true, std::memory_order_release);
    }

private:
    struct Job {
        std::filesystem::path path;
        Content content;
        Waiters waiters; // one for each hand-over merged into this write
    };

    static std::string Key(const std::filesystem::path& path) { return path.lexically_normal().native(); }

    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || (!held_ && !order_.empty()); });
            if (order_.empty()) return; // stopping, and everything is written
            busy_ = std::move(order_.front());
            order_.pop_front();
            auto node = queued_.extract(busy_);
            Job job = std::move(node.mapped());
            busyContent_ = job.content;
            lock.unlock();
            const bool ok = WriteAll(job.path, job.content->data(), job.content->size());
            for (auto& waiter : job.waiters)
                waiter.set_value(ok);
            lock.lock();
            busy_.clear();
            busyContent_.reset();
            done_.notify_all();
        }
    }

    static inline std::atomic<Writer*> started_{nullptr};
    static inline std::atomic<bool> gone_{false};
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::unordered_map<std::string, Job> queued_;
    std::deque<std::string> order_;
    std::string busy_;
    Content busyContent_;
    bool stop_ = false, held_ = false;
    std::thread thread_;
};

// Waits for (or, with drop, forgets) a background write of the file, if the writer ever ran. The
// waiters of a forgotten write are answered with what replaced it.
Writer::Waiters Settle(const std::filesystem::path& path, bool drop) {
    if (Writer* writer = Writer::Started()) return writer->Settle(path, drop);
    return {};
}

bool Answer(Writer::Waiters waiters, bool ok) {
    for (auto& waiter : waiters)
        waiter.set_value(ok);
    return ok;
}

std::shared_future<bool> Answered(bool ok) {
    std::promise<bool> done;
    done.set_value(ok);
    return done.get_future().share();
}

std::shared_future<bool> Later(const std::filesystem::path& path, Writer::Content content) {
    if (Writer::Gone()) return Answered(WriteAll(path, content->data(), content->size()));
    std::promise<bool> done;
    std::shared_future<bool> answer = done.get_future().share();
    Writer::Get().Queue(path, std::move(content), std::move(done));
    return answer;
}

// Reads the whole file; none for a missing file or a folder (quietly), none and a log line otherwise.
// Only regular files are read: a FIFO or a device could block the game or never end. The file is
// opened without blocking, so a FIFO with no writer is refused at once instead of hanging in open.
template <class Buffer>
std::optional<Buffer> ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    int fd = -1;
    auto tooLarge = [&] {
        Debug::LogError(std::string(kTag) + "Not reading " + path.string() + ": larger than " +
                        std::to_string(maxBytes) + " bytes");
        if (fd >= 0) ::close(fd);
        return std::nullopt;
    };
    // A write still in the writer's hands is what the file holds by now.
    if (Writer* writer = Writer::Started())
        if (Writer::Content pending = writer->Pending(path)) {
            if (pending->size() > maxBytes) return tooLarge();
            return Buffer(pending->begin(), pending->end());
        }
    fd = Files::OpenRegular(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    ::fstat(fd, &st);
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
    Settle(path, false); // what opens the file sees the writes handed over before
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
    if (Writer* writer = Writer::Started())
        if (writer->Pending(path)) return true;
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
    auto replaced = Settle(path, true);
    return Answer(std::move(replaced), WriteAll(path, text.data(), text.size()));
}

bool Files::WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    auto replaced = Settle(path, true);
    return Answer(std::move(replaced),
                  WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::shared_future<bool> Files::WriteTextLater(const std::filesystem::path& path, std::string text) {
    return Later(path, std::make_shared<const std::string>(std::move(text)));
}

std::shared_future<bool> Files::WriteBytesLater(const std::filesystem::path& path,
                                                std::span<const std::uint8_t> bytes) {
    return Later(path, std::make_shared<const std::string>(bytes.begin(), bytes.end()));
}

bool Files::Written(const std::shared_future<bool>& answer) {
    return answer.valid() && answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Files::HoldWrites(bool held) {
    if (!Writer::Gone()) Writer::Get().Hold(held);
}

void Files::FlushWrites() {
    if (Writer* writer = Writer::Started()) writer->Flush();
}

bool Files::Delete(const std::filesystem::path& path) {
    Answer(Settle(path, true), false); // what was to be written is not on the disk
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
