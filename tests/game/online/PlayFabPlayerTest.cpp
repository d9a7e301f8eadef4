#include "online/PlayFabPlayer.h"

#include "game/LogCapture.h"
#include "game/support/World.h"

#include <gtest/gtest.h>

namespace {

using Extra = PlayFabPlayer::ExtraData;

struct RecordFixture : ::testing::Test {
    World world;
    PlayFabPlayer* player = world.Add<PlayFabPlayer>("PlayFabPlayer");
    void SetUp() override { PlayFabPlayer::CreateCurrentPlayer("ABC"); }
};

TEST_F(RecordFixture, EachKeyReadsAndWritesItsKind) {
    Extra extra;
    extra.shardplay.open = true;
    extra.shardplay.currentChapter = 3;
    extra.bonusPuzzles.completed.SetBit(3);
    extra.bonusPuzzles.unlocked = {5002};
    extra.stickerGroupRewardsReceived = {4, 9};
    player->Set("currentChapter", 4);
    player->Set("completedPuzzles", std::vector<int>{3, 7, 12});
    player->Set("unlockedPuzzles", std::vector<int>{});
    player->Set("extraData", extra);
    player->Set("giftCoins", 25);
    player->Set("custom", std::string("kept as it came"));

    PlayFabPlayer::TextMap text = player->GetData();
    EXPECT_EQ(text["currentChapter"], "4");
    EXPECT_EQ(text["completedPuzzles"], "[3,7,12]");
    EXPECT_EQ(text["unlockedPuzzles"], "[]");
    EXPECT_EQ(text["giftCoins"], "25");
    EXPECT_EQ(text["custom"], "kept as it came");
    EXPECT_EQ(text["extraData"].find('\n'), std::string::npos);

    // What went up comes back the same on another device.
    PlayFabPlayer::ClearCurrentPlayer();
    EXPECT_EQ(PlayFabPlayer::CurrentPlayer(), nullptr);
    PlayFabPlayer::CreateCurrentPlayer("ABC");
    player->SetData(text);
    EXPECT_EQ(player->Get<int>("currentChapter"), 4);
    EXPECT_EQ(player->Get<std::vector<int>>("completedPuzzles"), (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(player->Get<Extra>("extraData"), extra);
    EXPECT_EQ(player->Get<std::string>("custom"), "kept as it came");
    EXPECT_EQ(player->GetData(), text);
}

// Each row: a fetched text for a key that already holds a value. Integers must be decimal 32-bit
// numbers and nothing else; a text that does not read keeps the old integer and drops a list or
// "extraData" (the merge seeds it again). One log line names the keys, never their values.
TEST_F(RecordFixture, FetchedTextsThatDoNotReadLoseNothing) {
    struct Case {
        const char* key;
        const char* text;
        bool reads;
    };
    const Case cases[] = {
        {"giftTokens", "x5", false},
        {"giftTokens", "+5", false},
        {"giftTokens", " 5", false},
        {"giftTokens", "1e3", false},
        {"giftTokens", "2147483648", false},
        {"giftTokens", "-2147483648", true},
        {"giftTokens", "12", true},
        {"completedPuzzles", "[1,\"2\"]", false},
        {"completedPuzzles", "[4294967296]", false},
        {"completedPuzzles", "[17,18]", true},
        {"extraData", "{\"shardplay\":", false},
        {"extraData", "{\"unknown\":1}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        player->Set("giftTokens", 7);
        player->Set("completedPuzzles", std::vector<int>{9});
        player->Set("extraData", Extra{});
        LogCapture log;
        player->SetData({{c.key, c.text}});
        EXPECT_EQ(log.Count(engine::LogType::Error), c.reads ? 0 : 1);
        EXPECT_TRUE(c.reads || log.Contains(std::string("\"") + c.key + "\""));
        if (std::string(c.key) == "giftTokens") {
            EXPECT_EQ(player->Get<int>("giftTokens"), c.reads ? *PlayFabPlayer::ParseInt(c.text) : 7);
        } else {
            EXPECT_EQ(player->ContainsKey(c.key), c.reads);
        }
        // The text map keeps what came, so nothing the service holds is rewritten by accident.
        EXPECT_EQ(player->stringDic->at(c.key), c.text);
    }
}

TEST_F(RecordFixture, AFetchKeepsTypedKeysItLacks) {
    player->SetData({{"giftCoins", "25"}});
    EXPECT_EQ(player->Get<int>("giftCoins"), 25);
    EXPECT_FALSE(player->ContainsKey("currentChapter"));
    player->Set("currentChapter", 2);
    player->SetData({{"giftTokens", "3"}});
    EXPECT_EQ(player->Get<int>("currentChapter"), 2);
    EXPECT_EQ(player->GetData().at("currentChapter"), "2");
}

} // namespace
