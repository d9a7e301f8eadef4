// The build revision's file: kind and revision, or a bare revision.
#include "telemetry/VCSRevision.h"

#include "game/LogCapture.h"
#include "game/support/TempFolder.h"

#include "engine/io/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(VCSRevision, ParsesTheFile) {
    struct Case {
        const char* text;
        VCSRevision::VCSType type;
        const char* value;
        const char* result;
    };
    using T = VCSRevision::VCSType;
    const Case cases[] = {
        {"git:0123456789", T::Git, "0123456", ""},
        {"GIT:abcdef012345\n", T::Git, "abcdef0", ""}, // the build's trailing newline
        {"svn:12345", T::SVN, "12345", ""},
        {"svn:12345\n", T::SVN, "12345", ""},
        {"12345", T::SVN, "12345", ""},     // too short for a hash
        {"1234567", T::Git, "1234567", ""}, // the hash parse comes first
        // A full hash, as git writes it, is the usual form.
        {"git:0123456789abcdef0123456789abcdef01234567\n", T::Git, "0123456", ""},
        {"0123456789ABCDEF0123456789abcdef01234567", T::Git, "0123456", ""},
        {"git:0123456789abcdefg", T::Unknown, "<unknown>", "File does not contain a valid Git hash"},
        {"git:-123456789", T::Unknown, "<unknown>", "File does not contain a valid Git hash"},
        {"hg:1234", T::Unknown, "<unknown>", "File does not contain a recognised VCS type (hg)"},
        {"", T::Unknown, "<unknown>", ""},
    };
    // No file where Value() would look: a text that fails leaves "<unknown>", not the build's revision.
    LogCapture quiet;
    TempFolder assets;
    auto previous = engine::Folders::AssetsPath();
    engine::Folders::SetAssetsPath(assets.path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VCSRevision::Reset();
        std::string result;
        VCSRevision::Parse(c.text, result);
        EXPECT_EQ(VCSRevision::Type(), c.type);
        EXPECT_EQ(VCSRevision::Value(), c.value);
        EXPECT_EQ(result, c.result);
    }
    VCSRevision::Reset();
    engine::Folders::SetAssetsPath(previous);
}

TEST(VCSRevision, ReadsTheStreamingAssetsFileAndRetriesAfterAFailure) {
    LogCapture quiet;
    TempFolder assets;
    auto previous = engine::Folders::AssetsPath();
    engine::Folders::SetAssetsPath(assets.path);
    VCSRevision::Reset();
    EXPECT_EQ(VCSRevision::Value(), "<unknown>");
    std::filesystem::create_directories(assets.path / "StreamingAssets");
    std::ofstream(assets.path / "StreamingAssets" / "VCSRevision.txt") << "git:5205ecc1076b\n";
    EXPECT_EQ(VCSRevision::Value(), "5205ecc") << "a failed read is tried again";
    EXPECT_EQ(VCSRevision::VCSName(), "Git");
    VCSRevision::Reset();
    engine::Folders::SetAssetsPath(previous);
}
