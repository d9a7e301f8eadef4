// The sticker album: stickers derived again from progress, the first of two stickers with one word, the
// cloud copy's collected groups, and the record as stored (and as damage leaves it).
#include "game/LogCapture.h"
#include "game/puzzle/ProgressWorld.h"

#include "economy/StickerCollection.h"
#include "puzzle/Puzzles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Word indices and counts are filled in by hand because saved progress names a solved word by its
// index. With COW, PIG, HEN the indices are 0, 1, 2, so a stored "c":[1] means PIG.
PuzzlesAsset::Puzzle PuzzleOf(int number, std::vector<std::u16string> words) {
    PuzzlesAsset::Puzzle p;
    p.number = number;
    for (std::size_t i = 0; i < words.size(); ++i) {
        PuzzlesAsset::Puzzle::Word w;
        w.letters = words[i];
        w.lettersLength = static_cast<int>(words[i].size());
        w.index = static_cast<int>(i);
        p.words.push_back(w);
    }
    p.numWords = static_cast<int>(words.size());
    return p;
}

// Group 1: CAT, DOG, COW; group 2: PIG, CAT (again), HEN.
std::shared_ptr<StickerCollectionAsset> Album() {
    // Group ids are 10 and 20 while the groups sit at positions 0 and 1, so a test that mixed up
    // id and position would fail. CAT appears in both groups on purpose, to give one word two
    // stickers.
    auto album = std::make_shared<StickerCollectionAsset>();
    const std::vector<std::vector<std::u16string>> words = {{u"CAT", u"DOG", u"COW"},
                                                            {u"PIG", u"CAT", u"HEN"}};
    for (int g = 0; g < 2; ++g) {
        StickerGroup group;
        group.id = 10 * (g + 1);
        group.name = "group_" + std::to_string(g);
        group.coins = 50;
        for (int place = 0; place < 3; ++place) {
            Sticker s;
            s.word = words[static_cast<std::size_t>(g)][static_cast<std::size_t>(place)];
            s.name = "sticker " + std::to_string(place);
            s.groupId = group.id;
            s.indexInGroup = place;
            group.stickers.push_back(s);
        }
        album->stickerCollection.stickerGroups.push_back(group);
    }
    return album;
}

class StickerCollectionTest : public ::testing::Test {
protected:
    ProgressWorld w;
    StickerCollection* album = nullptr;

    // Puzzle 1 (CAT, DOG) and puzzle 2 (COW, PIG, HEN) on the map's first chapter.
    void Start(const std::string& progress, const std::string& stored = "") {
        // Both records go into the store before the world is built, so the managers find them when
        // they start. An empty second argument means that no album record exists at all, which
        // differs from a record with nothing in it.
        w.Stored("Progress.8", progress);
        if (!stored.empty()) w.Stored("StickerCollection.1", stored);
        w.Build();
        auto* puzzles = w.world->Add<Puzzles>("Puzzles");
        auto classic = std::make_shared<PuzzlesAsset>();
        classic->puzzles = {PuzzleOf(1, {u"CAT", u"DOG"}), PuzzleOf(2, {u"COW", u"PIG", u"HEN"})};
        // The second catalogue, for bonus puzzles, stays empty, so the stickers here can only come
        // from puzzles 1 and 2.
        puzzles->SetCatalogues(classic, std::make_shared<PuzzlesAsset>());
        album = w.world->Add<StickerCollection>("StickerCollection");
        // The album's content has to be in place before the start steps run, because that is when
        // solved words are matched to stickers.
        album->stickerCollectionAsset = Album();
        w.Start(3);
    }
    // Returns a reference into the album, not a copy, since a test compares the address of a
    // sticker with what FindSticker returns.
    const StickerGroup& Group(int i) const { return album->Groups()[static_cast<std::size_t>(i)]; }
    bool Owns(int group, int place) const {
        return album->IsStickerOwned(Group(group).stickers[static_cast<std::size_t>(place)]);
    }
};

// No album record is stored here, so ownership can only come from the progress record. Puzzle 1
// gives all its words, and puzzle 2 only the one listed as solved.
TEST_F(StickerCollectionTest, SolvedWordsOwnTheirStickersAtStartAndTheFirstOfTwoWithOneWordWins) {
    // Puzzle 1 complete; puzzle 2 half done with PIG (word 1) solved.
    Start(R"({"currentChapter":1,"completedPuzzles":[1],"puzzles":{"2":{"p":{},"c":[1],"b":[]}}})");
    EXPECT_TRUE(Owns(0, 0)) << "CAT of a completed puzzle";
    EXPECT_TRUE(Owns(0, 1)) << "DOG of a completed puzzle";
    EXPECT_FALSE(Owns(0, 2)) << "COW is not solved yet";
    EXPECT_TRUE(Owns(1, 0)) << "PIG, solved in the partial puzzle";
    // CAT is solved, but the word resolves to the sticker at place 0 of the first group, so the
    // one at place 1 of the second group stays unowned.
    EXPECT_FALSE(Owns(1, 1)) << "the second CAT can never be found";
    EXPECT_FALSE(Owns(1, 2));
    EXPECT_EQ(album->FindSticker(u"CAT"), &Group(0).stickers[0]);
    EXPECT_EQ(album->FindSticker(u"CATS"), nullptr) << "words match exactly";
    // Neither group is complete yet: the first has two of its three stickers and the second has
    // one.
    EXPECT_EQ(album->GetNumStickerGroupsWithRewardNotReceived(), 0);

    // COW is the last sticker the first group needs. Its reward has not been collected, so the
    // count goes from 0 to 1.
    album->SetStickerOwned(Group(0).stickers[2]);
    EXPECT_TRUE(album->IsStickerGroupComplete(Group(0)));
    EXPECT_EQ(album->GetNumStickerGroupsWithRewardNotReceived(), 1) << "the badge's count";
}

TEST_F(StickerCollectionTest, ACloudCopysCollectedGroupsAreRecordedWithoutPayAndUnknownOnesIgnored) {
    Start(R"({"currentChapter":1})");
    std::vector<int> raised;
    // The event is static and outlives the test, while the handler refers to a local vector, so
    // the token must be used to unsubscribe before the test returns.
    auto token = StickerCollection::onStickerGroupRewardReceived.Subscribe(
        [&](const StickerGroup& g) { raised.push_back(g.id); });
    const int coins = w.currency->coins();
    // The list holds a known group twice and an unknown id once. One event with id 20 is expected,
    // so neither the repeat nor 99 may raise another.
    album->MergeStickerGroupRewardsReceived({20, 99, 20});
    StickerCollection::onStickerGroupRewardReceived.Unsubscribe(token);
    EXPECT_TRUE(album->WasStickerGroupRewardReceived(Group(1)));
    EXPECT_FALSE(album->WasStickerGroupRewardReceived(Group(0)));
    EXPECT_EQ(raised, std::vector<int>{20}) << "recorded once; 99 names no group of the album";
    EXPECT_EQ(w.currency->coins(), coins) << "a merge never pays";
    // The list starts with a stray 7 to show that the call replaces the content instead of adding
    // to it. The returned 1 is the number of collected groups.
    std::vector<int> upload = {7};
    EXPECT_EQ(album->GetStickerGroupRewardsReceived(upload), 1);
    EXPECT_EQ(upload, std::vector<int>{20});
}

TEST_F(StickerCollectionTest, TheRecordKeysOwnedByGroupIdAndKeepsCollectedGroupsSorted) {
    // The collected groups are stored as 20, 10 and must be sorted once loaded. The owned place 2
    // under id 20 is HEN, which no solved word accounts for, so it can only come from the record.
    Start(R"({"currentChapter":1})", R"({"owned":{"20":[2]},"rewardReceived":[20,10]})");
    EXPECT_EQ(album->gameSaveData->rewardReceived, (std::vector<int>{10, 20}));
    EXPECT_TRUE(Owns(1, 2));
    // The same sticker is set twice, and the saved text below must still list place 1 once.
    album->SetStickerOwned(Group(0).stickers[1]);
    album->SetStickerOwned(Group(0).stickers[1]);
    // The changed record reaches the store during a frame, so one frame has to run before it is
    // read back.
    w.world->Frames(1);
    EXPECT_EQ(w.Stored("StickerCollection.1"), R"({"owned":{"10":[1],"20":[2]},"rewardReceived":[10,20]})");
}

TEST_F(StickerCollectionTest, ADamagedRecordLosesOnlyWhatNoAlbumCanMean) {
    struct Case {
        const char* name;
        std::string stored;
        std::vector<int> placesOfGroup10;
        std::vector<int> rewardReceived;
        const char* logged;
    };
    // In the first row 7 and -1 are no places in a group of three and the second 0 is a repeat, so
    // 0 and 2 remain. In the second row only the member "ten" is dropped. In the third nothing can
    // be parsed, so the album starts empty.
    const std::vector<Case> cases = {
        {"impossible and repeated places",
         R"({"owned":{"10":[0,7,0,-1,2]},"rewardReceived":[20,20]})",
         {0, 2},
         {20},
         "[StickerCollection] The stored album held"},
        {"a member name that is no number",
         R"({"owned":{"ten":[1],"10":[1]},"rewardReceived":[]})",
         {1},
         {},
         "ten"},
        {"not JSON at all", "{owned:", {}, {}, "[GameSave] StickerCollection.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture is created before the world so that it is already listening when the damaged
        // record is loaded.
        LogCapture log;
        // Each case gets its own world, so nothing loaded for one row can reach the next. The
        // fixture's own world is not built in this test.
        ProgressWorld fresh;
        fresh.Stored("Progress.8", R"({"currentChapter":1})");
        fresh.Stored("StickerCollection.1", c.stored);
        fresh.Build();
        auto* a = fresh.world->Add<StickerCollection>("StickerCollection");
        a->stickerCollectionAsset = Album();
        fresh.Start();
        auto it = a->gameSaveData->owned.find(10);
        // A group without any owned place may be missing from the map, which counts here as an
        // empty list.
        EXPECT_EQ(it == a->gameSaveData->owned.end() ? std::vector<int>{} : it->second, c.placesOfGroup10);
        EXPECT_EQ(a->gameSaveData->rewardReceived, c.rewardReceived);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(StickerCollectionTest, WithoutAnOverlayAFoundStickerIsOwnedAtOnce) {
    Start(R"({"currentChapter":1})");
    const Sticker& cow = Group(0).stickers[2];
    bool done = false;
    // The album does not mark the sticker itself in this test: the callback does. No frame runs
    // before the checks, so they pass only if the callback was called during ShowStickerFound.
    album->ShowStickerFound(cow, [&] {
        done = true;
        album->SetStickerOwned(cow);
    });
    EXPECT_TRUE(done);
    EXPECT_FALSE(album->IsShowingStickerFound());
    EXPECT_TRUE(album->IsStickerOwned(cow));
}

} // namespace
