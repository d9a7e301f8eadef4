/*
 * Checks how typed assets, plain text and JSON trees are loaded by path and kept in a cache. The
 * fixture writes a small tree of files with one subfolder per asset type, and the tests read it
 * back through the static Resources calls. Those calls share one cache, so it is cleared before
 * and after each test.
 */
#include "engine/io/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "tests/engine/io/TestSupport.h"

#include <gtest/gtest.h>

using engine::LogType;
using engine::Resources;

namespace {

struct PuzzlesAsset {
    static constexpr const char* AssetType = "PuzzlesAsset";
    struct Puzzle {
        int number = 0;
        std::string image;
        template <class V> void Fields(V& v) {
            v("number", number);
            v("image", image);
        }
    };
    std::vector<Puzzle> puzzles;
    template <class V> void Fields(V& v) { v("puzzles", puzzles); }
};

struct StringTable {
    static constexpr const char* AssetType = "StringTable";
    std::vector<std::string> ids;
    int count = -1; // worked out once the asset is read
    template <class V> void Fields(V& v) { v("ids", ids); }
    // Fields does not list count, so only this hook moves it off -1, and it needs ids filled
    // first: two ids give 2.
    void OnLoaded() { count = static_cast<int>(ids.size()); }
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Folders::SetAssetsPath(tmp / "assets");
        Resources::ClearCache();
        auto res = engine::Folders::ResourcesPath();
        engine::Files::WriteText(res / "PuzzlesAsset/english.json",
                                 R"({"puzzles":[{"number":1,"image":"cat"}]})");
        engine::Files::WriteText(res / "PuzzlesAsset/Bonus/english.json", R"({"puzzles":[{"number":5001}]})");
        engine::Files::WriteText(res / "StringTable/english.json", R"({"ids":["a","b"]})");
        // Well-formed JSON with a number where ids holds strings, so the load has to fail on the
        // type, not on the syntax.
        engine::Files::WriteText(res / "StringTable/broken.json", R"({"ids":[1]})");
        engine::Files::WriteText(res / "TextAsset/Config/economy.json", R"({"coins":10})");
    }
    void TearDown() override { Resources::ClearCache(); }
    iotest::TempFolder tmp;
};

TEST_F(ResourcesTest, OnePathHoldsAssetsOfSeveralTypes) {
    auto puzzles = Resources::Load<PuzzlesAsset>("english");
    auto strings = Resources::Load<StringTable>("english");
    auto bonus = Resources::Load<PuzzlesAsset>("Bonus/english");
    ASSERT_TRUE(puzzles && strings && bonus);
    EXPECT_EQ(puzzles->puzzles.at(0).image, "cat");
    EXPECT_EQ(bonus->puzzles.at(0).number, 5001);
    EXPECT_EQ(strings->count, 2);
    // Kept for the run: the second load is the same object, even after the file changed.
    engine::Files::WriteText(engine::Folders::ResourcesPath() / "PuzzlesAsset/english.json",
                             R"({"puzzles":[]})");
    EXPECT_EQ(Resources::Load<PuzzlesAsset>("english"), puzzles);
    // Until nobody holds it and unused assets are unloaded.
    bonus.reset();
    // Three assets are cached, but puzzles and strings are still held by this test, so only bonus
    // is let go.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(Resources::Load<PuzzlesAsset>("english"), puzzles);
}

TEST_F(ResourcesTest, MissingBrokenOrOutsideAssetsGiveNoneAndOneLine) {
    // The third path leads to a file SetUp did write, so it has to be refused for leaving the
    // type's folder, not for being absent.
    const char* paths[] = {"german", "broken", "../PuzzlesAsset/english", "/etc/passwd"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // A new capture for each path, so every count starts from zero.
        iotest::LogCapture log;
        EXPECT_EQ(Resources::Load<StringTable>(path), nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 1);
    }
    iotest::LogCapture log;
    EXPECT_EQ(Resources::LoadText("Config/missing"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(ResourcesTest, TextAssetsAndTreesByPath) {
    auto text = Resources::LoadText("Config/economy");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->name, "economy");
    EXPECT_EQ(text->text, R"({"coins":10})");
    auto tree = Resources::LoadJson("StringTable", "english");
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["ids"][1], "b");
}

} // namespace
