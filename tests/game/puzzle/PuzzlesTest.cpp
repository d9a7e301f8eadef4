/*
 * Checks Puzzles against pictures answered by hand and against the shipped catalogues. A test asks
 * for a picture, the fake loader holds the request open, Answer finishes it, and the next world
 * frame lets Puzzles collect the result and call back. Loads are therefore told apart by the order
 * in which they were asked for, and a test can let a later one arrive first. The remaining tests
 * read real assets, so they call UseShippedAssets before loading a catalogue, a table or a
 * picture.
 */
#include "puzzle/Puzzles.h"
#include "puzzle/BonusPuzzleInfoCollectionAsset.h"
#include "puzzle/PuzzleTextureSlot.h"
#include "puzzle/StreamingAssetsTextureLoader.h"

#include "game/LogCapture.h"
#include "game/puzzle/ProgressWorld.h"
#include "game/support/World.h"

#include "engine/image/Texture.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

namespace {

// Pictures on demand: each request waits until the test answers it.
class FakeLoader : public PuzzleTextureLoader {
public:
    // Stays unfinished until Answer sets done. Done with a null texture stands for a failed load.
    struct FakeRequest : Request {
        bool done = false;
        std::shared_ptr<engine::Texture> texture;
        // Lets a test see that Puzzles handed the request back after taking its picture.
        bool released = false;
        bool IsDone() const override { return done; }
        std::shared_ptr<engine::Texture> Texture() const override { return texture; }
        void Release() override { released = true; }
    };
    // Grows in step with requests: index i in both lists belongs to the same load, in the order
    // asked.
    std::vector<std::string> addresses;
    std::vector<std::shared_ptr<FakeRequest>> requests;

    // The request is kept here as well as returned, so a test can still look at it after Puzzles
    // has let go of its own pointer.
    std::shared_ptr<Request> Load(const std::string& address) override {
        addresses.push_back(address);
        requests.push_back(std::make_shared<FakeRequest>());
        return requests.back();
    }
    // i must be the index of a load already asked for, since the list access is unchecked. With ok
    // false the request ends without a texture.
    void Answer(std::size_t i, bool ok) {
        requests[i]->done = true;
        if (ok) requests[i]->texture = std::make_shared<engine::Texture>(2, 2);
    }
};

std::shared_ptr<PuzzlesAsset> Catalogue(std::vector<int> numbers) {
    auto asset = std::make_shared<PuzzlesAsset>();
    for (int n : numbers) {
        PuzzlesAsset::Puzzle p;
        p.number = n;
        // Named by position rather than number, so that two entries with the same number can be
        // told apart.
        p.image = "image" + std::to_string(asset->puzzles.size());
        asset->puzzles.push_back(p);
    }
    return asset;
}

class PuzzlesTest : public ::testing::Test {
protected:
    World world;
    Puzzles* puzzles = nullptr;
    std::shared_ptr<FakeLoader> loader = std::make_shared<FakeLoader>();
    std::vector<std::pair<int, bool>> got; // number, had a picture

    // The catalogues and the loader go in before the first frame, in which the start steps run.
    void SetUp() override {
        puzzles = world.Add<Puzzles>("Puzzles");
        puzzles->SetCatalogues(Catalogue({1, 2, 3}), Catalogue({5001}));
        puzzles->textureLoader = loader;
        world.Frames(1);
    }
    // The callback writes into this fixture, keeping whether a picture came and not the picture
    // itself.
    Puzzles::TextureCallback Record(int number) {
        return [this, number](std::shared_ptr<engine::Texture> t) { got.push_back({number, t != nullptr}); };
    }
};

// The loads here are, by index: 0 for puzzle 5, 1 for 6, 2 for 5 again and 3 for 7.
TEST_F(PuzzlesTest, OnePictureIsCachedAndLoadsAreCounted) {
    puzzles->GetPuzzleTexture(5, Record(5));
    ASSERT_EQ(loader->addresses.size(), 1u);
    // The number is padded to three digits, 5 giving 005; a four-digit one such as 1168 is written
    // whole, as checked further down.
    EXPECT_EQ(loader->addresses[0],
              engine::Folders::StreamingAssetsPath().string() + "/PuzzleImages/005.jpg");
    loader->Answer(0, true);
    world.Frames(1);
    EXPECT_TRUE(loader->requests[0]->released);
    puzzles->GetPuzzleTexture(5, Record(5)); // from the cache, at once
    EXPECT_EQ(loader->addresses.size(), 1u);
    // No frame ran since the second request, so its callback came from within GetPuzzleTexture.
    EXPECT_EQ(got, (std::vector<std::pair<int, bool>>{{5, true}, {5, true}}));

    puzzles->GetPuzzleTexture(6, Record(6));
    loader->Answer(1, true);
    world.Frames(1);
    puzzles->GetPuzzleTexture(5, Record(5));
    EXPECT_EQ(loader->addresses.size(), 3u); // 5, 6, 5: the cache holds one
    EXPECT_EQ(Puzzles::PuzzleImageAddress(1168).substr(Puzzles::PuzzleImageAddress(1168).size() - 8),
              "1168.jpg");

    // A picture that can't be had: null, and the cache keeps what it held.
    loader->Answer(2, true);
    world.Frames(1);
    LogCapture log;
    puzzles->GetPuzzleTexture(7, Record(7));
    loader->Answer(3, false);
    world.Frames(1);
    EXPECT_EQ(got.back(), std::make_pair(7, false));
    // The failed load of 7 must not push out puzzle 5, the last picture that did arrive.
    EXPECT_EQ(puzzles->puzzleTextureNumber, 5);
    EXPECT_TRUE(log.Contains("[Puzzles] No picture for puzzle 7"));
}

// The slot passes on an answer for the number it asked for last, so a view that moved on can't be
// given an old picture.
TEST_F(PuzzlesTest, LateAnswerForAnEarlierPuzzleIsDropped) {
    PuzzleTextureSlot slot;
    std::vector<int> shown;
    auto show = [&](int number, std::shared_ptr<engine::Texture>) { shown.push_back(number); };
    // Load 0 is for puzzle 2 and load 1 for puzzle 3; the second request makes 3 the wanted
    // number.
    slot.Request(*puzzles, 2, show);
    slot.Request(*puzzles, 3, show);
    loader->Answer(1, true); // 3 arrives first
    world.Frames(1);
    loader->Answer(0, true); // then the one the player left
    world.Frames(1);
    EXPECT_EQ(shown, std::vector<int>{3});

    slot.Request(*puzzles, 1, show);
    // After Forget no number is wanted, so the answer to load 2 reaches nobody and shown stays at
    // {3}.
    slot.Forget(); // the view hid
    loader->Answer(2, true);
    world.Frames(1);
    EXPECT_EQ(shown, std::vector<int>{3});
}

TEST_F(PuzzlesTest, CataloguesAnswerByNumberAndKeepTheFirstOfARepeat) {
    LogCapture log;
    // Replaces the catalogues from SetUp. The list 4, 9, 4 gets the pictures image0, image1 and
    // image2.
    puzzles->SetCatalogues(Catalogue({4, 9, 4}), Catalogue({5002}));
    EXPECT_TRUE(log.Contains("[Puzzles] The catalogue lists puzzle 4 twice"));
    // The repeated entry still counts in the total; it is the lookup by number that keeps the
    // first, hence image0 below.
    EXPECT_EQ(puzzles->GetNumPuzzles(), 3);
    EXPECT_EQ(puzzles->GetPuzzleWithNumber(4).image, "image0");
    EXPECT_EQ(puzzles->GetBonusPuzzleWithNumber(5002).number, 5002);
    // Caught by hand because the exact message is checked too; ADD_FAILURE reports a call that
    // returns without throwing.
    try {
        puzzles->GetPuzzleWithNumber(8);
        ADD_FAILURE();
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "Could not get puzzle with number 8");
    }
    // Puzzle 4 is in the classic catalogue, but the two catalogues are looked up separately.
    EXPECT_THROW(puzzles->GetBonusPuzzleWithNumber(4), std::runtime_error);
}

TEST(PuzzleCataloguesTest, LanguagePicksTheCatalogueAndMissingOnesFallBackToEnglish) {
    UseShippedAssets();
    // The flags stand for German, French, Italian and Spanish in that order; with none set the
    // name is english.
    EXPECT_EQ(Puzzles::LanguageAssetName(true, false, false, false), "german");
    EXPECT_EQ(Puzzles::LanguageAssetName(false, true, false, false), "french");
    EXPECT_EQ(Puzzles::LanguageAssetName(false, false, true, false), "italian");
    EXPECT_EQ(Puzzles::LanguageAssetName(false, false, false, true), "spanish");
    EXPECT_EQ(Puzzles::LanguageAssetName(false, false, false, false), "english"); // Portuguese, say

    LogCapture log;
    auto german = Puzzles::LoadCatalogue("", "german");
    // Checked before the Portuguese load, whose fallback writes this very text to the same log.
    EXPECT_FALSE(log.Contains("playing English"));
    ASSERT_EQ(german->puzzles.size(), 736u);
    // Translated catalogues share their pictures with the English one at the same position.
    EXPECT_EQ(german->puzzles[7].image, Puzzles::LoadCatalogue("", "english")->puzzles[7].image);
    auto portuguese = Puzzles::LoadCatalogue("", "portuguese"); // no catalogue of its own
    EXPECT_TRUE(log.Contains("No catalogue \"portuguese\"; playing English"));
    ASSERT_EQ(portuguese->puzzles.size(), 736u);
    EXPECT_EQ(Puzzles::LoadCatalogue("Bonus", "portuguese")->puzzles.front().number, 5001);
    // Neither the German nor the English catalogue exists in this folder. The result is an empty
    // catalogue rather than a null pointer, so callers can read puzzles at once.
    auto none = Puzzles::LoadCatalogue("Nowhere", "german");
    EXPECT_TRUE(none->puzzles.empty());
    EXPECT_TRUE(log.Contains("[Puzzles] No catalogue \"Nowhere/english\": it stays empty"));
}

TEST(PuzzleCataloguesTest, ShippedContentFitsTheGame) {
    UseShippedAssets();
    auto classic = Puzzles::LoadCatalogue("", "english");
    for (const auto& p : classic->puzzles) {
        // The stored counts repeat the sizes of the lists beside them, so an edit to the words
        // must change both.
        EXPECT_EQ(p.numWords, static_cast<int>(p.words.size())) << p.number;
        for (const auto& word : p.words) {
            EXPECT_EQ(word.lettersLength, static_cast<int>(word.letters.size())) << p.number;
            EXPECT_EQ(word.anagramLength, static_cast<int>(word.anagram.size())) << p.number;
        }
    }
    auto table = engine::Resources::Load<BonusPuzzleInfoCollectionAsset>("all");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->lut.size(), 52u);
    ASSERT_NE(table->Find(3), nullptr);
    // The table is searched by the puzzle that carries the bonus, not by the bonus number: 3 leads
    // to 5001, and 4 carries none.
    EXPECT_EQ(table->Find(3)->bonusPuzzleNumber, 5001);
    EXPECT_EQ(table->Find(4), nullptr);
}

TEST(PuzzleCataloguesTest, BonusTableKeepsOneRowPerCarrier) {
    BonusPuzzleInfoCollectionAsset table;
    // The second number is the bonus puzzle and the third its carrier, so rows a and b both claim
    // puzzle 3.
    table.collection.list = {{"a", 5001, 3}, {"b", 5002, 3}, {"c", 5003, 9}};
    LogCapture log;
    // The rows were filled in by hand, so the step that builds the lookup from them must be called
    // before Find.
    table.OnLoaded();
    EXPECT_EQ(table.Find(3)->bonusPuzzleNumber, 5001);
    EXPECT_EQ(table.Find(9)->bonusPuzzleNumber, 5003); // the table goes on after a repeat
    EXPECT_TRUE(log.Contains("Puzzle 3 already carries bonus puzzle 5001"));
}

TEST(PuzzlePicturesTest, ShippedPictureLoadsThroughTheStreamingAssetsFolder) {
    UseShippedAssets();
    World world;
    Puzzles* puzzles = world.Add<Puzzles>("Puzzles");
    world.Frames(1);
    // The picture of that number as the game's loader delivers it, within ten frames.
    auto load = [&](int number) {
        // Empty means no answer yet, while a null pointer inside means the loader answered without
        // a picture. The two must stay apart for the loop to know when to stop.
        std::optional<std::shared_ptr<engine::Texture>> answer;
        puzzles->GetPuzzleTexture(number, [&](std::shared_ptr<engine::Texture> t) { answer = t; });
        for (int i = 0; i < 10 && !answer; ++i)
            world.Frames(1);
        EXPECT_TRUE(answer.has_value()) << number;
        return answer.value_or(nullptr);
    };
    std::shared_ptr<engine::Texture> texture = load(1);
    ASSERT_TRUE(texture);
    EXPECT_GT(texture->Width(), 0);

    LogCapture log;
    // No picture has this number. The check inside load still demands an answer, so a failure has
    // to reach the callback as null and not as silence.
    EXPECT_FALSE(load(4999));
}

} // namespace
