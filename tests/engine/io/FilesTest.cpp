/*
 * Exercises file access and folder lookup on real temporary folders, links and special files. A
 * LogCapture beside the calls checks the logging as well: a missing file or a folder reads as none
 * in silence, while a refused path, a FIFO, a device or an oversized file leaves one line.
 */
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "tests/engine/io/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using engine::Files;
using engine::LogType;

namespace {

TEST(Files, PathsFromOutsideInputStayInTheirFolder) {
    iotest::TempFolder tmp;
    auto folder = tmp / "data";
    std::filesystem::create_directories(folder / "sub");
    std::filesystem::create_directories(tmp / "outside");
    // One link leads out of the folder and the next stays inside. The target decides:
    // escape/secret is refused and inner/x.json passes, though neither file exists.
    std::filesystem::create_symlink(tmp / "outside", folder / "escape");
    std::filesystem::create_symlink(folder / "sub", folder / "inner");

    struct Case {
        const char* path;
        bool allowed;
    };
    // Dots are resolved before the check: sub/../../x ends above the folder, and sub/.. ends at
    // the folder itself, which is refused too.
    const Case cases[] = {
        {"file.txt", true},
        {"sub/deeper/file.txt", true},
        {"./sub/./x", true},
        {"inner/x.json", true},
        {"../outside/x", false},
        {"sub/../../x", false},
        {"sub/..", false},
        {"/etc/passwd", false},
        {"escape/secret", false},
        {"escape", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Made anew for each case, so the count below belongs to this path alone.
        iotest::LogCapture log;
        auto result = Files::Confine(folder, c.path);
        EXPECT_EQ(result.has_value(), c.allowed);
        // A refusal is one clear line; an allowed path is silent.
        EXPECT_EQ(log.Count(LogType::Error), c.allowed ? 0 : 1);
    }
    EXPECT_EQ(*Files::Confine(folder, "sub/a.txt"), folder / "sub" / "a.txt");
}

TEST(Files, WholeFileWritesReplaceAtomicallyAndMissingFilesReadAsNone) {
    iotest::TempFolder tmp;
    auto file = tmp / "deep" / "folder" / "save.txt";
    iotest::LogCapture log;

    EXPECT_FALSE(Files::ReadText(file));
    EXPECT_FALSE(Files::ReadText(tmp.Path())); // a folder is no file
    EXPECT_FALSE(Files::Exists(tmp.Path()));
    EXPECT_TRUE(Files::Delete(file)); // nothing to delete is fine
    EXPECT_EQ(log.lines.size(), 0u);

    // The folders deep and deep/folder don't exist yet, so the write has to make them.
    ASSERT_TRUE(Files::WriteText(file, "first version, rather long"));
    // Shorter than the first text, 6 characters against 26: overwriting in place without
    // truncating would leave a tail.
    ASSERT_TRUE(Files::WriteText(file, "second"));
    EXPECT_EQ(Files::ReadText(file), "second");
    // The values 0 and 255 would show up any text handling of the bytes.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
    ASSERT_TRUE(Files::WriteBytes(file, bytes));
    EXPECT_EQ(Files::ReadBytes(file), bytes);
    // No temporary files are left beside it.
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(file.parent_path()))
        entries += e.exists();
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(log.lines.size(), 0u);
}

// Outside files are read only when they are regular files of a sane size: a FIFO with no writer
// would hang the read, a device never end.
TEST(Files, OnlyRegularFilesWithinTheLimitAreRead) {
    iotest::TempFolder tmp;
    auto fifo = tmp / "script.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto big = tmp / "big.json";
    ASSERT_TRUE(Files::WriteText(big, std::string(100, 'x')));
    iotest::LogCapture log;
    EXPECT_FALSE(Files::ReadText(fifo));
    EXPECT_FALSE(Files::ReadBytes("/dev/zero"));
    // The limit is inclusive: the 100-byte file is refused at 99 and read at 100.
    EXPECT_FALSE(Files::ReadText(big, 99));
    EXPECT_EQ(Files::ReadText(big, 100), std::string(100, 'x'));
    // One line each for the FIFO, the device and the oversized file; the good read adds none.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(Folders, DataFolderIsMadeOnFirstUseAndAssetsFollowTheirRoot) {
    iotest::TempFolder tmp;
    engine::Folders::SetPersistentDataPath(tmp / "pictogrid-data");
    // Setting the path creates nothing; the PersistentDataPath call below does.
    EXPECT_FALSE(std::filesystem::exists(tmp / "pictogrid-data"));
    EXPECT_EQ(engine::Folders::PersistentDataPath(), tmp / "pictogrid-data");
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "pictogrid-data"));

    engine::Folders::SetAssetsPath(tmp / "assets");
    // The subfolders are joined to the root without needing to exist: assets is not created in
    // this test.
    EXPECT_EQ(engine::Folders::StreamingAssetsPath(), tmp / "assets" / "StreamingAssets");
    EXPECT_EQ(engine::Folders::ResourcesPath(), tmp / "assets" / "Resources");
}

} // namespace
