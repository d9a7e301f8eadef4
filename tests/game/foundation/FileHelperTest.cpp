/*
 * Tests whole-file reading, writing and deleting in a temporary folder, and the check that keeps
 * file names inside a given folder. Missing files give an empty optional without logging, while
 * refused names are logged.
 */
#include "foundation/helpers/FileHelper.h"

#include "game/LogCapture.h"
#include "game/support/TempFolder.h"

#include <gtest/gtest.h>

using Toolbox::FileHelper;

TEST(FileHelper, ReadsWritesAndDeletesWholeFiles) {
    TempFolder folder;
    // Nothing here creates the "sub" folder, so saving has to do it.
    auto file = folder.path / "sub" / "notes.txt";
    EXPECT_TRUE(FileHelper::SaveText(file, "one\r\ntwo\n\nfour\n"));
    EXPECT_TRUE(FileHelper::Exists(file));
    EXPECT_EQ(FileHelper::LoadText(file), "one\r\ntwo\n\nfour\n");
    // Both kinds of line end are accepted and stripped. The blank line is kept, and the final line
    // end does not add a fifth entry.
    EXPECT_EQ(FileHelper::LoadLines(file), (std::vector<std::string>{"one", "two", "", "four"}));
    std::vector<std::uint8_t> bytes{0, 255, 7};
    // Saving replaces the longer text from before completely, so exactly three bytes come back.
    EXPECT_TRUE(FileHelper::SaveBytes(file, bytes));
    EXPECT_EQ(FileHelper::LoadBytes(file), bytes);
    EXPECT_TRUE(FileHelper::Delete(file));
    EXPECT_FALSE(FileHelper::Exists(file));
}

TEST(FileHelper, MissingFilesAndFoldersReadAsNoneQuietly) {
    TempFolder folder;
    LogCapture log;
    EXPECT_FALSE(FileHelper::LoadText(folder.path / "missing.txt").has_value());
    EXPECT_FALSE(FileHelper::LoadText(folder.path).has_value()); // a folder is no file
    EXPECT_FALSE(FileHelper::LoadBytes(folder.path / "missing.bin").has_value());
    EXPECT_FALSE(FileHelper::LoadLines(folder.path / "missing.txt").has_value());
    EXPECT_FALSE(FileHelper::Exists(folder.path));
    // Deleting a file that is not there counts as success.
    EXPECT_TRUE(FileHelper::Delete(folder.path / "missing.txt"));
    EXPECT_TRUE(log.lines.empty());
}

TEST(FileHelper, NamesFromDownloadsStayInTheirFolder) {
    TempFolder folder;
    LogCapture log;
    EXPECT_EQ(FileHelper::PathIn(folder.path, "icon_12.png"), folder.path / "icon_12.png");
    // The last name first goes down into a folder and then climbs out, so looking only at its
    // start would not catch it.
    for (const char* name : {"../escape.png", "/etc/passwd", "a/../../b.png"})
        EXPECT_FALSE(FileHelper::PathIn(folder.path, name).has_value()) << name;
    // At least one line for each of the three refused names.
    EXPECT_GE(log.lines.size(), 3u);
}
