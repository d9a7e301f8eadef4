// The background writer: writes handed over return at once, are merged per file while they wait, are
// seen by reads before they reach the disk, and are all on the disk once flushed.
#include "engine/io/Files.h"
#include "tests/engine/io/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>
#include <vector>

using engine::Files;
using engine::LogType;

namespace {

// What is on the disk, past anything the writer still holds.
std::string OnDisk(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files renamed into a folder (each finished atomic write is one), by name.
class Renames {
public:
    explicit Renames(const std::filesystem::path& folder) : fd_(::inotify_init1(IN_NONBLOCK)) {
        ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~Renames() { ::close(fd_); }
    int Of(const std::string& name) {
        alignas(inotify_event) char buffer[16 * 1024];
        ssize_t n;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
            for (char* at = buffer; at < buffer + n;) {
                auto* event = reinterpret_cast<inotify_event*>(at);
                if (event->len) seen_.emplace_back(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        return static_cast<int>(std::count(seen_.begin(), seen_.end(), name));
    }

private:
    int fd_;
    std::vector<std::string> seen_;
};

TEST(FileWriterThreads, WritesOfOneFileWaitingTogetherBecomeOneAndTheLastWins) {
    iotest::TempFolder tmp;
    const auto file = tmp / "notifications.json";
    const auto other = tmp / "moregames.json";
    Renames renames(tmp.Path());

    Files::HoldWrites(true);
    std::vector<std::shared_future<bool>> answers;
    for (int i = 0; i < 50; ++i) {
        answers.push_back(Files::WriteTextLater(file, "version " + std::to_string(i)));
        if (i % 10 == 0) Files::WriteTextLater(other, "other " + std::to_string(i));
    }
    EXPECT_FALSE(Files::Written(answers.front())); // held: no answer yet
    // Nothing is on the disk yet, but every read sees the last write.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadText(file), "version 49");
    EXPECT_EQ(Files::ReadBytes(other), std::vector<std::uint8_t>({'o', 't', 'h', 'e', 'r', ' ', '4', '0'}));
    {
        iotest::LogCapture log;
        EXPECT_FALSE(Files::ReadText(file, 5)); // the size limit holds for what waits too
        EXPECT_EQ(log.Count(LogType::Error), 1);
    }

    Files::FlushWrites();
    EXPECT_EQ(OnDisk(file), "version 49");
    EXPECT_EQ(OnDisk(other), "other 40");
    EXPECT_EQ(renames.Of("notifications.json"), 1);
    EXPECT_EQ(renames.Of("moregames.json"), 1);
    int entries = 0; // and no temporary file is left beside them
    for (auto& e : std::filesystem::directory_iterator(tmp.Path()))
        entries += e.exists();
    EXPECT_EQ(entries, 2);
    for (const auto& answer : answers) { // every merged hand-over is answered by the one write
        ASSERT_TRUE(Files::Written(answer));
        EXPECT_TRUE(answer.get());
    }
}

// An immediate write or a delete takes the place of the waiting write: it never lands afterwards.
TEST(FileWriterThreads, AnImmediateWriteOrDeleteReplacesTheWaitingOne) {
    iotest::TempFolder tmp;
    const auto written = tmp / "written.json";
    const auto deleted = tmp / "deleted.json";
    ASSERT_TRUE(Files::WriteText(deleted, "on disk before"));

    Files::HoldWrites(true);
    auto replaced = Files::WriteTextLater(written, "queued");
    auto gone = Files::WriteTextLater(deleted, "queued");
    ASSERT_TRUE(Files::WriteText(written, "immediate"));
    ASSERT_TRUE(Files::Delete(deleted));
    // Answered at once: the replaced one as the immediate write went, the deleted one as not on the disk.
    ASSERT_TRUE(Files::Written(replaced) && Files::Written(gone));
    EXPECT_TRUE(replaced.get());
    EXPECT_FALSE(gone.get());
    EXPECT_FALSE(Files::Exists(deleted));
    EXPECT_EQ(Files::ReadText(written), "immediate");
    Files::FlushWrites();
    EXPECT_EQ(OnDisk(written), "immediate");
    EXPECT_FALSE(std::filesystem::exists(deleted));
}

// Opening a file for its own reading or appending waits for the write handed over before.
TEST(FileWriterThreads, AnOpenWaitsForTheWaitingWrite) {
    iotest::TempFolder tmp;
    const auto file = tmp / "walls.json";
    Files::HoldWrites(true);
    Files::WriteTextLater(file, "balance 7");
    int fd = Files::OpenRegular(file, O_RDONLY);
    ASSERT_GE(fd, 0);
    char buffer[32] = {};
    EXPECT_EQ(::read(fd, buffer, sizeof buffer - 1), 9);
    ::close(fd);
    EXPECT_STREQ(buffer, "balance 7");
}

// Writes handed over from several threads at once all land, each file with its own last content.
TEST(FileWriterThreads, WritesFromSeveralThreadsAllLandOnFlush) {
    iotest::TempFolder tmp;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i)
                Files::WriteTextLater(tmp / ("icon-" + std::to_string(t) + ".png"), std::to_string(i));
        });
    for (auto& thread : threads)
        thread.join();
    Files::FlushWrites();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(OnDisk(tmp / ("icon-" + std::to_string(t) + ".png")), "19");
}

// A write that can't be done (a folder stands where the file belongs) is logged with its reason, leaves
// the folder as it was, and the writer goes on with the next.
TEST(FileWriterThreads, AFailedWriteIsLoggedAndTheWriterGoesOn) {
    iotest::TempFolder tmp;
    const auto blocked = tmp / "notifications.json";
    std::filesystem::create_directories(blocked / "inside");
    iotest::LogCapture log;

    auto lost = Files::WriteTextLater(blocked, "lost");
    auto kept = Files::WriteTextLater(tmp / "next.json", "kept");
    Files::FlushWrites();
    EXPECT_FALSE(lost.get());
    EXPECT_TRUE(kept.get());
    engine::Debug::DeliverQueued(); // lines logged on the writer thread reach the listeners at the frame

    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Has("[Files] Could not write " + blocked.string()));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_EQ(OnDisk(tmp / "next.json"), "kept");
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(tmp.Path()))
        entries += e.exists();
    EXPECT_EQ(entries, 2) << "a temporary file was left behind";
}

} // namespace
