// The content store's checks on what it is asked for, and the shipped catalogue read by the desktop's form.
#include "platform/crosspromo/LocalContentStore.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ContentStoreTest, OnlyPlainFileNamesAreFetchedAndQueryValuesAreEncoded) {
    for (const char* good : {"moregames.json", "word-grove_2.png", "a"})
        EXPECT_TRUE(platform::ContentStore::IsPlainFileName(good)) << good;
    // The refused names cover an empty one, path separators of both kinds, a leading dot, a space
    // and a colon.
    for (const char* bad : {"", "../x", "a/b", ".hidden", "a\\\\b", "prefs sqlite", "c:x"})
        EXPECT_FALSE(platform::ContentStore::IsPlainFileName(bad)) << bad;
    EXPECT_EQ(platform::ContentStore::Encode("pgrd"), "pgrd");
    // The space becomes %20, not a plus sign, and é becomes its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(platform::ContentStore::Encode("a&b=c d/é"), "a%26b%3Dc%20d%2F%C3%A9");
}

TEST(ContentStoreTest, TheDesktopFormReadsTheShippedFilesAFrameLater) {
    platform::LocalContentStore store(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets" / "MoreGames",
                                      {});
    // Fetch returns a function to call until it holds a result: the first call gives nothing, the
    // second the answer.
    auto poll = store.Fetch("moregames.json", "ticks=1", 256 * 1024);
    EXPECT_FALSE(poll()) << "answered like a download, not inside the call";
    auto result = poll();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok);
    EXPECT_NE(result->body.find("\"pgrd\""), std::string::npos);
    // Three refusals: a name that isn't plain, a body over its 10-byte cap and a file that doesn't
    // exist. Each must still end in a result with ok false, or the loop below would never finish.
    for (auto [file, cap] : {std::pair{"../README.md", std::size_t(1 << 20)},
                             {"moregames.json", std::size_t(10)},
                             {"absent.json", std::size_t(1 << 20)}}) {
        auto refused = store.Fetch(file, "", cap);
        std::optional<platform::ContentStore::Result> r;
        while (!(r = refused())) {
        }
        EXPECT_FALSE(r->ok) << file;
    }
    // Without a tracking address a click is only logged.
    auto tracking = store.Track("platform=google&gamefrom=pgrd&gameto=wgrv");
    std::optional<platform::ContentStore::Result> r;
    while (!(r = tracking())) {
    }
    EXPECT_TRUE(r->ok);
}

} // namespace
