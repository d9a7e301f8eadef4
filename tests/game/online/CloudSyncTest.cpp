#include "game/online/CloudWorld.h"

#include "game/LogCapture.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

using Code = platform::GameBackendErrorCode;

struct CloudSync : ::testing::Test {
    CloudWorld w;

    // A launch signed in with the social network (the SDK remembers it), at chapter 2 with `done`.
    void Launch(std::vector<int> done = {}) {
        w.social->loggedIn = true;
        w.backend->ForgetAllCredentials();
        w.BuildCloud();
        w.StartBonus();
        if (w.progress->GetCurrentChapter() < 2) w.progress->DebugJumpToChapter(2, false);
        for (int n : done)
            w.progress->SetCompletedPuzzle(n);
    }
    void Seconds(double s) { w.Frames(static_cast<int>(s * 60) + 2); }
    std::string CloudValue(const std::string& key) {
        auto& data = w.Cloud();
        auto it = data.find(key);
        return it == data.end() ? std::string("<none>") : it->second;
    }
    // The saved claim's id, empty when none is open.
    std::string StoredClaim() const {
        auto claim = engine::Json::ReadNew<FacebookConnectAssistant::GiftClaim>(w.Stored("CloudGiftClaim"));
        return claim ? claim->id : std::string();
    }
};

TEST_F(CloudSync, TwoDevicesMergeTheirProgressThroughOneCloud) {
    Launch({17, 18});
    Seconds(1);
    EXPECT_EQ(CloudValue("completedPuzzles"), "[17,18]");
    EXPECT_EQ(CloudValue("currentChapter"), "2");
    EXPECT_EQ(CloudValue("name"), "Ada");

    EXPECT_NE(CloudValue("info").rfind("Google | ", 0), std::string::npos);

    // Another device: a fresh data folder, the same account and cloud.
    w.world.reset();
    engine::KeyValueStore::Install(std::make_unique<RecordingStore>());
    w.store = static_cast<RecordingStore*>(engine::KeyValueStore::Instance());
    w.backend->data.begin()->second["platform"] = "old client";
    Launch({20});
    Seconds(1);
    std::vector<int> completed;
    w.progress->GetCompletedPuzzles(completed);
    std::sort(completed.begin(), completed.end());
    EXPECT_EQ(completed, (std::vector<int>{17, 18, 20}));
    EXPECT_EQ(CloudValue("completedPuzzles"), "[17,18,20]");
    for (const char* key : {"saved", "platform", "version", "build", "device"})
        EXPECT_EQ(CloudValue(key), "<none>") << key;
    EXPECT_EQ(w.backend->calls.back().keys,
              (std::vector<std::string>{"platform", "version", "build", "device"}));

    // Later changes on the device are merged into the record and uploaded.
    w.progress->SetCompletedPuzzle(21);
    FacebookConnect::ProgressUpdated();
    w.Frames(3);
    EXPECT_EQ(CloudValue("completedPuzzles"), "[17,18,20,21]");
}

// A cloud chapter no map has is ignored: the device's chapter and completions stand, and the cloud
// takes them back.
TEST_F(CloudSync, AnOutOfRangeCloudChapterKeepsTheCompletions) {
    for (const char* chapter : {"2147483647", "1001", "-1"}) {
        SCOPED_TRACE(chapter);
        w.backend->data.clear();
        w.backend->data["P-" + w.social->token] = {{"currentChapter", chapter}, {"completedPuzzles", "[19]"}};
        Launch({17, 18});
        Seconds(2);
        EXPECT_EQ(w.progress->GetCurrentChapter(), 2);
        std::vector<int> completed;
        w.progress->GetCompletedPuzzles(completed);
        std::sort(completed.begin(), completed.end());
        EXPECT_EQ(completed, (std::vector<int>{17, 18, 19}));
        EXPECT_EQ(CloudValue("currentChapter"), "2");
    }
}

TEST_F(CloudSync, NothingIsWrittenBeforeTheFirstFetch) {
    w.backend->data["P-" + w.social->token] = {{"currentChapter", "2"}, {"completedPuzzles", "[19]"}};
    w.backend->settings["getUserData"].never = true;
    Launch({17});
    Seconds(2);
    FacebookConnect::ProgressUpdated();
    Seconds(2);
    EXPECT_EQ(w.backend->Count("setUserData"), 0);
    EXPECT_EQ(CloudValue("completedPuzzles"), "[19]");

    // Once a fetch lands, the merge keeps both sides.
    w.backend->settings["getUserData"].never = false;
    Launch();
    Seconds(1);
    EXPECT_EQ(CloudValue("completedPuzzles"), "[17,19]");
}

TEST_F(CloudSync, AGiftIsPaidOnceAndTakenOffTheCloud) {
    w.backend->data["P-" + w.social->token] = {{"giftCoins", "25"}, {"giftTokens", "x5"}};
    Launch();
    const int before = w.Coins();
    Seconds(1);
    EXPECT_EQ(w.Coins(), before + 25);
    EXPECT_EQ(CloudValue("giftCoins"), "0");
    EXPECT_EQ(CloudValue("giftTokens"), "x5");
    EXPECT_NE(CloudValue("giftClaim"), "<none>");
    // The claim was saved before the backend heard of it; its end and the balance went out in one flush.
    const auto& calls = w.store->calls;
    ASSERT_NE(std::find(calls.begin(), calls.end(), "set GameSave.CloudGiftClaim"), calls.end());
    auto claim = std::find(calls.rbegin(), calls.rend(), "set GameSave.CloudGiftClaim").base() - 1;
    auto from = std::find(std::make_reverse_iterator(claim), calls.rend(), "flush").base();
    auto to = std::find(claim, calls.end(), "flush");
    EXPECT_NE(std::find(from, to, "set GameSave.Currency.5"), to);
    EXPECT_EQ(StoredClaim(), "");

    Launch();
    Seconds(1);
    EXPECT_EQ(w.Coins(), before + 25);
    EXPECT_EQ(StoredClaim(), "");
}

// Each row: what becomes of the claim a fetched gift of 25 coins opens. Every way, the device pays
// exactly what its claim won, and the cloud ends at 0.
TEST_F(CloudSync, AGiftIsPaidOnlyByTheClaimThatWinsIt) {
    struct Case {
        const char* name;
        bool killedBeforeAnswer;
        bool claimLanded;                // (when killed) the claim was written though unanswered
        std::optional<Code> claimFails;  // once
        const char* cloudBeforeTheClaim; // giftCoins as another device or a grant left it, or null
        int paid;
    };
    const Case cases[] = {
        {"the game is killed before its claim is answered", true, false, std::nullopt, nullptr, 25},
        {"the claim lands but the game is killed before it pays", true, true, std::nullopt, nullptr, 25},
        {"the claim finds the service unavailable", false, false, Code::ServiceUnavailable, nullptr, 25},
        {"another device claimed the gift first", false, false, std::nullopt, "0", 0},
        {"more was granted before the claim", false, false, std::nullopt, "35", 35},
        {"a gift beyond the cap", false, false, std::nullopt, "2147483647", 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.backend->data.clear();
        w.backend->settings.clear();
        w.backend->calls.clear();
        w.backend->data["P-" + w.social->token] = {{"giftCoins", "25"}};
        if (c.killedBeforeAnswer) w.backend->settings["setUserDataIf"].never = true;
        if (c.claimFails) w.backend->settings["setUserDataIf"].fail = c.claimFails;
        if (c.cloudBeforeTheClaim) w.backend->settings["setUserDataIf"].delayFrames = 30;
        Launch();
        const int before = w.Coins();
        for (int i = 0; i < 600 && w.backend->Count("setUserDataIf") == 0; ++i)
            w.Frames(1);
        ASSERT_EQ(w.backend->Count("setUserDataIf"), 1);
        // Nothing is paid before the claim has won.
        EXPECT_EQ(w.Coins(), before);
        EXPECT_FALSE(StoredClaim().empty());
        if (c.cloudBeforeTheClaim) {
            w.Cloud()["giftCoins"] = c.cloudBeforeTheClaim;
            if (std::string(c.cloudBeforeTheClaim) == "0") w.Cloud()["giftClaim"] = "other-device";
        }
        if (c.killedBeforeAnswer) {
            if (c.claimLanded) {
                w.Cloud()["giftCoins"] = "0";
                w.Cloud()["giftClaim"] = StoredClaim();
            }
            w.backend->settings.clear();
            Launch();
        }
        Seconds(75);
        EXPECT_EQ(w.Coins(), before + c.paid);
        EXPECT_EQ(CloudValue("giftCoins"), "0");
        EXPECT_EQ(StoredClaim(), "");
        // Another launch fetches once more and pays nothing again.
        Launch();
        Seconds(2);
        EXPECT_EQ(w.Coins(), before + c.paid);
        EXPECT_EQ(StoredClaim(), "");
    }
}

// Each row: one backend operation failing once, with the game's time scale at 0. Backend sign-in
// retries wait in real time, data reads and writes in game time (frozen here); a plain failure of a
// read or write signs the backend in again first.
TEST_F(CloudSync, FailuresAreRetriedOnTheirOwnClocks) {
    struct Case {
        const char* operation;
        Code code;
        const char* counted;
        int callsAfter5s, callsAfter40s;
    };
    const Case cases[] = {
        {"login", Code::ServiceUnavailable, "login", 1, 2},
        {"login", Code::Unknown, "login", 1, 2},
        {"getUserData", Code::ServiceUnavailable, "getUserData", 1, 1},
        {"getUserData", Code::Unknown, "getUserData", 1, 1},
        {"setUserData", Code::ServiceUnavailable, "setUserData", 1, 1},
        {"setUserData", Code::Unknown, "setUserData", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + platform::ToString(c.code));
        w.backend->calls.clear();
        w.backend->settings.clear();
        w.backend->settings[c.operation].fail = c.code;
        LogCapture log;
        Launch({17});
        engine::Time::TimeScale(0);
        Seconds(5);
        EXPECT_EQ(w.backend->Count(c.counted), c.callsAfter5s);
        Seconds(35);
        EXPECT_EQ(w.backend->Count(c.counted), c.callsAfter40s);
        EXPECT_TRUE(log.Contains("[PlayFabHelper] Error"));
        EXPECT_TRUE(log.Contains("Error (code): " + platform::ToString(c.code)));
        engine::Time::TimeScale(1);
        // No failure is for ever: with the game's clock running the record reaches the cloud.
        Seconds(75);
        EXPECT_EQ(CloudValue("completedPuzzles"), "[17]");
    }
}

TEST_F(CloudSync, AMalformedCloudRecordLogsOneLineAndLosesNothing) {
    w.backend->data["P-" + w.social->token] = {{"currentChapter", "two"},
                                               {"completedPuzzles", "[1,"},
                                               {"extraData", "{\"shardplay\":"},
                                               {"note", "kept"}};
    LogCapture log;
    Launch({17});
    Seconds(1);
    int lines = 0;
    for (const auto& l : log.lines)
        lines += l.text.find("[PlayFabPlayer]") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(w.progress->GetCurrentChapter(), 2);
    EXPECT_TRUE(w.progress->IsCompletedPuzzle(17));
    EXPECT_EQ(CloudValue("completedPuzzles"), "[17]");
    EXPECT_EQ(CloudValue("currentChapter"), "2");
    EXPECT_EQ(CloudValue("note"), "kept");
}

TEST_F(CloudSync, SigningOutDropsTheRecordAndKeepsProgress) {
    Launch({17});
    Seconds(1);
    ASSERT_NE(PlayFabPlayer::CurrentPlayer(), nullptr);
    w.facebook->Logout();
    w.Frames(2);
    EXPECT_EQ(PlayFabPlayer::CurrentPlayer(), nullptr);
    EXPECT_FALSE(PlayFabAssistant::PlayFabId());
    EXPECT_TRUE(w.progress->IsCompletedPuzzle(17));
    const int uploads = w.backend->Count("setUserData");
    w.progress->SetCompletedPuzzle(18);
    FacebookConnect::ProgressUpdated();
    w.Frames(5);
    EXPECT_EQ(w.backend->Count("setUserData"), uploads);
}

} // namespace
