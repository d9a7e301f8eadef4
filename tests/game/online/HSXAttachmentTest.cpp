/*
 * Checks how a support deep link turns into a grant that can be used once. A link is parsed, its
 * file is fetched from the scripted stores, the install id inside is compared with the local one,
 * and the outcome is raised as an event that the fixture records. Links count only while a support
 * session is open, so tests open the desk first. The save data then tracks a grant from pending to
 * used.
 */
#include "online/HSXAttachment.h"

#include "online/HSX.h"

#include "game/support/World.h"

#include "game/online/SupportStandIns.h"

#include "engine/app/Application.h"
#include "engine/io/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace {

class HSXAttachmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<engine::MemoryKeyValueStore>();
        store = owned.get();
        // Installed before the world is built, so whatever the managers read or save on waking
        // goes to this in-memory store.
        engine::KeyValueStore::Install(std::move(owned));
        standIns = std::make_unique<SupportStandIns>();
        desk = standIns->desk;
        stores = standIns->stores;
        world = std::make_unique<World>();
        hsx = world->Add<HSX>("HSX");
        attachment = world->Add<HSXAttachment>("HSXAttachment");
        // The event is static and the handler captures the fixture, so the subscription would
        // outlive both the world and the test unless TearDown removed it.
        token = HSXAttachment::OnAttachmentEvent.Subscribe(
            [this](const HSXAttachment::OnAttachmentEventParameters& p) { events.push_back(p); });
    }
    void TearDown() override {
        HSXAttachment::OnAttachmentEvent.Unsubscribe(token);
        world.reset();
        standIns.reset();
        engine::KeyValueStore::Install(nullptr);
    }
    // No frame runs between the post and the check: an event posted from the test's own thread
    // takes effect before Post returns.
    void OpenDesk() {
        desk->Post("helpshiftSessionStarted");
        ASSERT_TRUE(hsx->IsSessionActive());
    }
    // Grant("12345") yields {"hsxAttachmentInfo":{"installId":"12345"},"addCoins":100}.
    std::string Grant(const std::string& installId, int coins = 100) {
        return R"({"hsxAttachmentInfo":{"installId":")" + installId + R"("},"addCoins":)" +
               std::to_string(coins) + "}";
    }
    // The two frames give the download time to finish, so callers can read `events` straight
    // afterwards.
    void Link(const std::string& link) {
        engine::Application::ActivateDeepLink(link);
        world->Frames(2);
    }

    engine::MemoryKeyValueStore* store = nullptr;
    std::unique_ptr<SupportStandIns> standIns;
    platform::ScriptedSupportDesk* desk = nullptr;
    platform::ScriptedSupportStores* stores = nullptr;
    std::unique_ptr<World> world;
    HSX* hsx = nullptr;
    HSXAttachment* attachment = nullptr;
    engine::EventToken token = 0;
    std::vector<HSXAttachment::OnAttachmentEventParameters> events;
};

TEST_F(HSXAttachmentTest, LinksAreCheckedBeforeAnyDownload) {
    struct Case {
        const char* link;
        const char* failure; // the start of the message; null: parsed
    };
    // The good link splits into pictogrid, support, hsxa and grant-1; the first part becomes the
    // folder and the fourth the file id. A part too many or too few fails on the count, and the
    // third part is case-sensitive. Folder and id end up in the download address, so dots, percent
    // signs, question marks and overlong ids are refused.
    const Case cases[] = {
        {"pictogrid://support/hsxa/grant-1", nullptr},
        {"pictogrid://support/hsxa/grant-1/extra", "Unable to extract 4 tokens from \""},
        {"pictogrid://support/hsxa", "Unable to extract 4 tokens"},
        {"pictogrid://support/HSXA/grant-1", "Token 3 is not \"hsxa\""},
        {"pictogrid://support/hsxa/grant%2e%2e", "The folder or file id of"},
        {"pictogrid://support/hsxa/a.b", "The folder or file id of"},
        {"pict?ogrid://support/hsxa/grant-1", "The folder or file id of"},
        {"pictogrid://support/hsxa/01234567890123456789012345678901234567890123456789012345678901234",
         "The folder or file id of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        std::string failure;
        auto link = HSXAttachment::ParseLink(c.link, failure);
        EXPECT_EQ(link.has_value(), c.failure == nullptr) << failure;
        if (c.failure) {
            // Finding the text at position 0 is a starts-with test, which leaves the variable rest
            // of the message unchecked.
            EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << failure;
        }
        if (link) {
            EXPECT_EQ(link->folder, "pictogrid");
            EXPECT_EQ(link->fileId, "grant-1");
        }
    }
    // Encoding works on UTF-8 bytes, so ü becomes two escapes, and the slash is escaped too.
    EXPECT_EQ(HSXAttachment::PercentEncode("a b/ü"), "a%20b%2F%C3%BC");
}

TEST_F(HSXAttachmentTest, AFileIsFetchedOnceForThisInstallationOnly) {
    // The id exists as soon as the manager wakes. Were it empty, the grant for this installation
    // would equal the one with an empty id below, and the test would prove nothing.
    const std::string mine = attachment->saveData.installId;
    ASSERT_FALSE(mine.empty());
    // Files are keyed by full address: folder, then file id, then .json.
    stores->files["https://attachments.test/pictogrid/grant-1.json"] = Grant(mine);
    stores->files["https://attachments.test/pictogrid/other.json"] = Grant("12345");
    // A file without an install id, like the next one with an empty id, must be refused just as
    // another installation's is; neither means "for everyone".
    stores->files["https://attachments.test/pictogrid/anyone.json"] = R"({"addCoins":5})";
    stores->files["https://attachments.test/pictogrid/empty.json"] = Grant("");
    stores->files["https://attachments.test/pictogrid/broken.json"] = "{\"addCoins\":";

    Link("pictogrid://support/hsxa/grant-1");
    EXPECT_TRUE(events.empty()) << "no support screen is open: the link is not the desk's";
    OpenDesk();
    Link("pictogrid://support/hsxa/grant-1");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].success);
    EXPECT_EQ(events[0].fileId, "grant-1");
    ASSERT_EQ(attachment->saveData.pending.size(), 1u) << "kept with its JSON until the game has paid it";
    // The pending grant has already reached the key-value store, so quitting before it is paid
    // does not lose it.
    EXPECT_NE(store->GetString(HSXAttachment::PrefsKey).find("grant-1"), std::string::npos);

    struct Case {
        const char* link;
        const char* message;
    };
    const Case failures[] = {
        {"pictogrid://support/hsxa/grant-1", "File id \"grant-1\" already used"},
        {"pictogrid://support/hsxa/other", "Local install id ("},
        {"pictogrid://support/hsxa/anyone", "Local install id ("},
        {"pictogrid://support/hsxa/empty", "Local install id ("},
        {"pictogrid://support/hsxa/broken", "Unable to deserialise json"},
        {"pictogrid://support/hsxa/missing",
         "Unable to download from \"https://attachments.test/pictogrid/missing.json\""},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.link);
        // Leaves only this case's event to be counted.
        events.clear();
        Link(c.link);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_FALSE(events[0].success);
        EXPECT_EQ(events[0].message.rfind(c.message, 0), 0u) << events[0].message;
    }
    // grant-1, other, anyone, empty, broken and missing make six. Neither the link sent before the
    // desk opened nor the repeated grant-1 adds one.
    EXPECT_EQ(stores->gets.size(), 6u) << "a used id is refused before any download";

    // Paid: the id moves to the used ones, and stays refused.
    attachment->MarkUsed("grant-1");
    EXPECT_TRUE(attachment->saveData.pending.empty());
    EXPECT_EQ(attachment->saveData.fileIds, (std::vector<std::string>{"grant-1"}));
    events.clear();
    Link("pictogrid://support/hsxa/grant-1");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].success);
}

// The display is requested from HSX alone, yet it carries the id: the attachment manager
// contributes its metadata without being called here.
TEST_F(HSXAttachmentTest, EveryDisplayCarriesTheInstallId) {
    hsx->ShowFAQs();
    ASSERT_EQ(desk->displays.size(), 1u);
    EXPECT_EQ(desk->displays[0].config["customMetadata"][HSXAttachment::MetadataKey],
              attachment->saveData.installId);
}

} // namespace
