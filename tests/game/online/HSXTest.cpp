/*
 * Checks the support manager from its stored record to what the scripted desk and stores receive.
 * Logged events collect in dated categories, which are saved to the key-value store and rendered
 * as an HTML report; each display hands the desk tags, metadata and the report's address, and a
 * started conversation uploads the report. Desk events posted from another thread wait for the
 * next world frame. Tests prepare the store first and then call Wake, because the record is loaded
 * at that point.
 */
#include "online/HSX.h"

#include "ads/TJ.h"
#include "ads/TJSystem.h"
#include "ads/TR.h"

#include "game/support/World.h"

#include "game/online/SupportStandIns.h"

#include "engine/app/Application.h"
#include "engine/core/WallClock.h"
#include "engine/io/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class HSXTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed local time with no offset makes each stamp predictable: 5 March 2026 is written
        // day first, as 05/03/2026 14:07:09.
        engine::WallClock::SetLocalNow(engine::DateTime(2026, 3, 5, 14, 7, 9), engine::TimeSpan());
        auto owned = std::make_unique<engine::MemoryKeyValueStore>();
        store = owned.get();
        engine::KeyValueStore::Install(std::move(owned));
        standIns = std::make_unique<SupportStandIns>();
        desk = standIns->desk;
        stores = standIns->stores;
    }
    void TearDown() override {
        world.reset();
        standIns.reset();
        engine::KeyValueStore::Install(nullptr);
        engine::WallClock::UseSystemClock();
    }
    // Kept apart from SetUp so that a test can seed the store before the manager wakes, or wake it
    // several times over the same store. The new world is built before the old one is released, so
    // repeated callers reset `world` first.
    HSX* Wake() {
        world = std::make_unique<World>();
        return world->Add<HSX>("HSX");
    }

    engine::MemoryKeyValueStore* store = nullptr;
    std::unique_ptr<SupportStandIns> standIns;
    platform::ScriptedSupportDesk* desk = nullptr;
    platform::ScriptedSupportStores* stores = nullptr;
    std::unique_ptr<World> world;
};

TEST_F(HSXTest, CategoriesAreBoundedOldestFirst) {
    HSX* hsx = Wake();
    // The 101st entry exceeds the maximum of 100, so entry 1 is dropped and entry 2 becomes the
    // oldest.
    for (int i = 1; i <= 101; ++i)
        hsx->LogEvent("Progress events", "entry " + std::to_string(i), 100);
    const auto& entries = hsx->saveData.eventsDic.at("Progress events");
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front(), "05/03/2026 14:07:09 entry 2");
    EXPECT_EQ(entries.back(), "05/03/2026 14:07:09 entry 101");
    EXPECT_TRUE(hsx->saveToPrefs);

    // A later, smaller maximum cuts the stored list down on that call.
    hsx->LogEvent("Progress events", "last", 10);
    EXPECT_EQ(hsx->saveData.eventsDic.at("Progress events").size(), 10u);
    // The list held entries 2 to 101. Adding "last" makes 101 items, and keeping the newest 10
    // leaves entries 93 to 101 plus "last".
    EXPECT_EQ(hsx->saveData.eventsDic.at("Progress events").front(), "05/03/2026 14:07:09 entry 93");
    // The breadcrumb carries the launch count and the time.
    EXPECT_EQ(desk->calls.back(), "Breadcrumb (1) 05/03/2026 14:07:09 Progress events: last");
}

TEST_F(HSXTest, RecordLoadsFromEitherKeyAndCountsLaunches) {
    struct Case {
        const char* what;
        const char* key;  // where the old record is stored, null for none
        const char* text; // its text
        int launch;       // after this wake
        bool keptFirstLaunch;
    };
    // A readable record counts one launch more than it stored, 4 to 5 or 7 to 8. With no record,
    // or one whose JSON breaks off, counting starts again at 1 and the first-launch date is not
    // kept.
    const Case cases[] = {
        {"new install", nullptr, "", 1, false},
        {"current key", "HSX", R"({"launch":4,"appFirstLaunched":"01/01/2026 10:00:00"})", 5, true},
        {"legacy key", "HSAssistant", R"({"launch":7,"appFirstLaunched":"01/01/2026 10:00:00"})", 8, true},
        {"unreadable", "HSX", R"({"launch":)", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->DeleteAll();
        // Must come before Wake, which reads the record.
        if (c.key) store->SetString(c.key, c.text);
        HSX* hsx = Wake();
        world->Frames(2);
        EXPECT_EQ(hsx->saveData.launch, c.launch);
        EXPECT_EQ(hsx->saveData.appFirstLaunched == "01/01/2026 10:00:00", c.keptFirstLaunch);
        EXPECT_EQ(hsx->saveData.versionsDic.at(engine::Application::Version()), "05/03/2026 14:07:09");
        EXPECT_FALSE(store->HasKey("HSAssistant")) << "the legacy key is read once and deleted";
        EXPECT_NE(store->GetString("HSX").find("\"launch\":" + std::to_string(c.launch)), std::string::npos)
            << "saved under HSX within a frame";
        // Ends this launch before the next case wipes the store, so two managers never share it.
        world.reset();
    }
}

TEST_F(HSXTest, EachDisplayCarriesItsOwnTagsAndMetadataOnly) {
    HSX* hsx = Wake();
    // Tags and metadata set here belong to the next display only: ShowConversation uses them up,
    // so the ShowFAQs after it carries just the standard ones.
    hsx->tags = {"dataprotection"};
    hsx->customMetadata = {{"Context", "Settings/DeleteAccount"}};
    hsx->ShowConversation();
    hsx->ShowFAQs();
    ASSERT_EQ(desk->displays.size(), 2u);
    const auto& first = desk->displays[0].config;
    const auto& second = desk->displays[1].config;
    EXPECT_EQ(first["enableContactUs"], "AFTER_VIEWING_FAQS");
    // The display's own tags come before the two that are added to each display.
    EXPECT_EQ(first["tags"], nlohmann::ordered_json({"dataprotection", "hsx", "google"}));
    EXPECT_EQ(second["tags"], nlohmann::ordered_json({"hsx", "google"}));
    EXPECT_EQ(first["customMetadata"]["Context"], "Settings/DeleteAccount");
    EXPECT_FALSE(second["customMetadata"].contains("Context"));
    EXPECT_TRUE(second["customMetadata"].contains("[Common] Device id"));
    // The launch was logged at install, so each display carries a fresh report address.
    ASSERT_TRUE(first["customMetadata"].contains("[Common] S3 Uri"));
    EXPECT_NE(first["customMetadata"]["[Common] S3 Uri"], second["customMetadata"]["[Common] S3 Uri"]);
}

TEST_F(HSXTest, ReportIsEscapedSortedAndNamedAtRandom) {
    HSX* hsx = Wake();
    // Waking has already logged entries of its own, which would otherwise appear in the report
    // compared below.
    hsx->saveData.eventsDic.clear();
    hsx->LogEvent("Tokens", "<script>alert('x')</script>", 300);
    hsx->LogEvent("Coins", "100+5=105 & more", 300);
    hsx->Login("player\"1");
    // Coins was logged second but comes first, as categories are sorted by name. Quotes, angle
    // brackets and ampersands are escaped in both the heading and the entries, while plus and
    // equals signs pass unchanged.
    EXPECT_EQ(hsx->GenerateHTMLForS3(*hsx->UserId()),
              "<!doctype html>\n<html>\n<body>\n"
              "<H1>player&quot;1</H1>\n"
              "<H2>Generated at 05/03/2026 14:07:09</H2>\n"
              "<H3>Coins</H3>\n<pre>\n05/03/2026 14:07:09 100+5=105 &amp; more\n</pre>\n"
              "<H3>Tokens</H3>\n<pre>\n05/03/2026 14:07:09 "
              "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;\n</pre>\n"
              "</body>\n</html>\n");
    hsx->GenerateHtmlAndUriForS3();
    const std::string prefix = "https://reports.test/prod/helpshift-file-storage/";
    ASSERT_EQ(hsx->s3Uri.rfind(prefix, 0), 0u);
    const std::string name = hsx->s3Uri.substr(prefix.size());
    EXPECT_EQ(name.size(), 32u + 5u) << name;
    EXPECT_EQ(name.find("player"), std::string::npos) << "the address names no one";
    EXPECT_NE(HSX::RandomId(), HSX::RandomId());
}

TEST_F(HSXTest, OneDisplayUploadsOnceAndRetriesAFailedPutOnce) {
    HSX* hsx = Wake();
    // Only the first upload fails, so the retry is the one that succeeds.
    stores->failPuts = 1;
    hsx->ShowFAQs();
    desk->Post("conversationStart", {{"message", "hello"}});
    desk->Post("conversationStart", {{"message", "again"}});
    world->Frames(3);
    ASSERT_EQ(stores->puts.size(), 2u) << "two attempts for the one report, none for the second start";
    EXPECT_FALSE(stores->puts[0].ok);
    EXPECT_TRUE(stores->puts[1].ok);
    // The retry must reuse the address, since the display has already given it to the desk in its
    // metadata.
    EXPECT_EQ(stores->puts[0].address, stores->puts[1].address);
    // The test logged nothing itself, so this section comes from what the manager records on
    // waking.
    EXPECT_NE(stores->puts[1].body.find("<H3>[Common] App</H3>"), std::string::npos);
}

TEST_F(HSXTest, WorkerThreadEventsAreHandledNextFrameInOrderWhileHandlersCallTheDesk) {
    HSX* hsx = Wake();
    std::vector<std::string> seen;
    auto began = HSX::OnSessionBeganEvent.Subscribe([&] {
        seen.push_back("began");
        // A handler that calls the desk while the desk's thread posts, and waits for that thread: a
        // drain that held the queue's lock here would never return.
        hsx->ShowSingleFAQ("31");
        // This post arrives while the queue is being drained, so it is left for the following
        // frame, not slipped in before the events already waiting.
        std::thread poster([&] { desk->Post("conversationEnd"); });
        poster.join();
    });
    auto conversationEnded =
        HSX::OnConversationEndedEvent.Subscribe([&] { seen.push_back("conversation ended"); });
    auto ended = HSX::OnSessionEndedEvent.Subscribe([&] { seen.push_back("ended"); });
    auto unread = HSX::OnUnreadMessageCountChangedEvent.Subscribe([&] { seen.push_back("unread"); });
    std::thread worker([&] {
        desk->Post("helpshiftSessionStarted");
        desk->Post("receivedUnreadMessageCount", {{"count", 2}});
        desk->Post("receivedUnreadMessageCount", {{"count", 2}});
        desk->Post("helpshiftSessionEnded");
    });
    // Joining before any frame runs means all four posts are queued in a known order when the
    // drain starts.
    worker.join();
    EXPECT_TRUE(seen.empty()) << "nothing is handled on the desk's thread";
    world->Frames(1);
    // Four posts give three entries: the first count of 2 is a change, the second is not.
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "unread", "ended"}))
        << "an equal count raises nothing";
    EXPECT_EQ(hsx->UnreadMessageCount(), 2);
    EXPECT_FALSE(hsx->IsSessionActive());
    // The display came from the handler, so calling the desk in the middle of a drain works at
    // once.
    EXPECT_EQ(desk->displays.size(), 1u);
    world->Frames(1);
    EXPECT_EQ(seen.back(), "conversation ended") << "what came during the drain is handled the next frame";
    // The handlers capture local variables by reference and the events are static, so a
    // subscription left behind would point at dead variables.
    HSX::OnConversationEndedEvent.Unsubscribe(conversationEnded);
    HSX::OnSessionBeganEvent.Unsubscribe(began);
    HSX::OnSessionEndedEvent.Unsubscribe(ended);
    HSX::OnUnreadMessageCountChangedEvent.Unsubscribe(unread);
}

TEST_F(HSXTest, PartnerWallsNewsGoesToTheLog) {
    HSX* hsx = Wake();
    // The partner events are raised directly; the manager has been listening since it woke, and no
    // frame is needed before the log is read.
    TJ::OnCurrencyEarnedEvent.Raise(25);
    TJSystem::onCurrencyBalanceReceived.Raise(false, "Coins", 0);
    TJSystem::onCurrencySpent.Raise(true);
    TR::OnReceivedRewardEvent.Raise(TR::Reward{20, "coins"});
    const auto& tapjoy = hsx->saveData.eventsDic.at(HSX::TapjoyEventsKey);
    ASSERT_EQ(tapjoy.size(), 3u);
    EXPECT_EQ(tapjoy[0], "05/03/2026 14:07:09 Earned: 25");
    // A failed balance request is logged as a failure only; the currency name and the amount that
    // came with it are left out.
    EXPECT_EQ(tapjoy[1], "05/03/2026 14:07:09 Failed to get balance");
    EXPECT_EQ(tapjoy[2], "05/03/2026 14:07:09 Spent: True");
    EXPECT_EQ(hsx->saveData.eventsDic.at(HSX::TapResearchEventsKey).back(),
              "05/03/2026 14:07:09 Received reward: \"coins\" 20");
}

TEST_F(HSXTest, MessageOfAnotherTypeHasNoBody) {
    HSX* hsx = Wake();
    std::vector<HSX::OnMessageAddedEventParameters> added;
    auto token = HSX::OnMessageAddedEvent.Subscribe([&](const auto& p) { added.push_back(p); });
    // Calls the handler directly, bypassing the desk and its queue. The image message does carry a
    // body, but it is withheld because only the text message passes its body on.
    hsx->OnEvent("messageAdd", {{"type", "image"}, {"body", "x.png"}});
    hsx->OnEvent("messageAdd", {{"type", "text"}, {"body", "hi"}});
    ASSERT_EQ(added.size(), 2u);
    EXPECT_FALSE(added[0].body.has_value());
    // With value_or, a missing body shows up as a failed comparison, not an exception.
    EXPECT_EQ(added[1].body.value_or(""), "hi");
    HSX::OnMessageAddedEvent.Unsubscribe(token);
}

} // namespace
