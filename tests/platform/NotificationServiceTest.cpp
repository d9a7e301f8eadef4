// The notification service's desktop form (its file, cancelling, the run opened from a notification)
// and the scripted form's repeats.
#include "platform/notifications/LocalNotificationService.h"
#include "platform/notifications/ScriptedNotificationService.h"

#include "engine/core/WallClock.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using platform::LocalNotification;
using platform::LocalNotificationService;

// Gives each test its own folder, named after the seed and the test, and a clock fixed at 12:00
// local time, two hours ahead of UTC. With time standing still, fire times in the file can be
// compared as exact text.
class LocalNotificationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("notifications-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same seed can come up in another run, so anything left in the folder goes first. The
        // folder is not created again here; a test that writes the file itself has to do that.
        std::filesystem::remove_all(dir);
        file = dir / "notifications.json";
        engine::WallClock::SetLocalNow(DateTime(2026, 5, 4, 12, 0, 0, 0, engine::DateTimeKind::Local),
                                       TimeSpan(2, 0, 0));
    }
    void TearDown() override {
        // The fixed clock is global and would leak into other tests. Pending writes are flushed
        // before the folder is removed, since a late one could bring the file back.
        engine::WallClock::UseSystemClock();
        engine::Files::FlushWrites(); // the list is written in the background
        std::filesystem::remove_all(dir);
    }
    // Counts from the fixed clock, so a negative number of seconds gives a notification that is
    // already due when it is sent.
    static LocalNotification At(double seconds, std::optional<std::string> data = {},
                                std::optional<TimeSpan> repeat = {}) {
        LocalNotification n{"Pictogrid", "come back", DateTime::Now().AddSeconds(seconds), repeat, "",
                            "",          data};
        return n;
    }
    // Call it only once the service has saved its list: the optional is dereferenced as it is.
    nlohmann::json Saved() const { return nlohmann::json::parse(*engine::Files::ReadText(file)); }

    std::filesystem::path dir, file;
};

TEST_F(LocalNotificationServiceTest, KeepsTheListInItsFileAndCarriesTheIdsOver) {
    {
        LocalNotificationService service(file);
        service.RegisterChannel({"default", "Default Channel", "This is the default channel", 3});
        EXPECT_EQ(service.SendNotification(At(60, "DailyReward"), "default"), 1);
        EXPECT_EQ(service.SendNotification(At(120), "default"), 2);
    }
    nlohmann::json saved = Saved();
    // The file holds the id to give next, not the last one given: 1 and 2 are used, so 3 is
    // stored, and the second service below starts from it.
    EXPECT_EQ(saved["nextId"], 3);
    EXPECT_EQ(saved["channels"][0]["id"], "default");
    ASSERT_EQ(saved["notifications"].size(), 2u);
    const auto& first = saved["notifications"][0];
    EXPECT_EQ(first["channel"], "default");
    EXPECT_EQ(first["title"], "Pictogrid");
    EXPECT_EQ(first["intentData"], "DailyReward");
    // 12:00 plus 60 seconds is 12:01 at +02:00, which is 10:01 in UTC. Both forms are stored.
    EXPECT_EQ(first["fireTime"], "2026-05-04T12:01:00.0000000+02:00");
    EXPECT_EQ(first["fireTimeUtc"], "2026-05-04T10:01:00.0000000Z");
    EXPECT_TRUE(saved["notifications"][1]["intentData"].is_null()) << "no custom data, no intent data";

    LocalNotificationService again(file);
    EXPECT_EQ(again.SendNotification(At(30), "default"), 3) << "ids keep increasing over runs";
}

TEST_F(LocalNotificationServiceTest, CancellingScheduledAndDisplayed) {
    LocalNotificationService service(file);
    service.SendNotification(At(-10), "default");                               // shown already
    // Due five seconds ago, so it counts as displayed, but its repeat also leaves a next firing
    // ahead. That makes it both displayed and scheduled.
    service.SendNotification(At(-5, {}, TimeSpan::FromSeconds(60)), "default"); // shown, repeats
    service.SendNotification(At(600), "default");                               // still to fire
    service.CancelAllScheduledNotifications();
    // Cancelling the scheduled ones takes the repeating entry as well as the future one. Only id
    // 1, shown and with nothing left to fire, remains for the second cancel.
    ASSERT_EQ(service.Entries().size(), 1u);
    EXPECT_EQ(service.Entries()[0].id, 1);
    service.CancelAllDisplayedNotifications();
    EXPECT_TRUE(service.Entries().empty());
    EXPECT_TRUE(Saved()["notifications"].empty());
}

TEST_F(LocalNotificationServiceTest, ARunOpenedFromANotificationAnswersItsIntentAllRun) {
    {
        LocalNotificationService service(file);
        service.SendNotification(At(60, "ComeBack2d"), "default");
        service.SendNotification(At(90, "DailyReward"), "default");
    }
    // The second argument is the id of the notification that opened this run. The intent has to be
    // kept apart from the list, because both cancels below empty the list before it is asked for.
    LocalNotificationService opened(file, 2);
    opened.CancelAllScheduledNotifications();
    opened.CancelAllDisplayedNotifications();
    // Asked twice because reading the intent must not use it up.
    for (int i = 0; i < 2; ++i) {
        auto intent = opened.GetLastNotificationIntent();
        ASSERT_TRUE(intent);
        EXPECT_EQ(intent->id, 2);
        EXPECT_EQ(intent->data, "DailyReward");
    }
    EXPECT_FALSE(LocalNotificationService(file, 7).GetLastNotificationIntent()) << "an unknown id";
    EXPECT_FALSE(LocalNotificationService(file).GetLastNotificationIntent());
}

TEST_F(LocalNotificationServiceTest, AFileThatIsNotJsonStartsEmpty) {
    std::filesystem::create_directories(dir);
    engine::Files::WriteText(file, "{not json");
    LocalNotificationService service(file);
    EXPECT_TRUE(service.Entries().empty());
    // With nothing readable in the file, ids start again from 1 as they do for a new list.
    EXPECT_EQ(service.SendNotification(At(60), "default"), 1);
}

// Numbers no game wrote: each is held to its range when read, and the next id still counts up.
TEST_F(LocalNotificationServiceTest, HostileNumbersInTheFileAreHeldToTheirRanges) {
    // The numbers are kept as JSON text, so values such as 1e300, which no integer type can hold,
    // reach the parser unchanged.
    struct Case {
        const char* name;
        const char* id;
        const char* importance;
        const char* repeat;
    };
    const Case cases[] = {
        {"the largest int", "2147483647", "2147483647", "2147483647"},
        {"-1", "-1", "-1", "-1"},
        {"1e300", "1e300", "1e300", "1e300"},
        {"beyond 64 bits", "18446744073709551615", "1e30", "1e30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(dir);
        engine::Files::WriteText(
            file, std::string(R"({"nextId":)") + c.id + R"(,"channels":[{"id":"default","importance":)" +
                      c.importance + R"(}],"notifications":[{"id":)" + c.id +
                      R"(,"fireTime":"2026-05-04T12:01:00.0000000+02:00","repeatSeconds":)" + c.repeat +
                      "}]}");
        LocalNotificationService service(file);
        // Ids must stay at 1 or above whatever nextId held, including -1 and the largest int,
        // where a plain increment would overflow.
        const int next = service.SendNotification(At(60), "default");
        EXPECT_GE(next, 1);
        for (const auto& entry : service.Entries())
            EXPECT_GE(entry.id, 1);
        const auto saved = Saved();
        // Importance is held to 0 through 5 in the saved file too, so an out-of-range value does
        // not survive a rewrite.
        EXPECT_GE(saved["channels"][0]["importance"].get<int>(), 0);
        EXPECT_LE(saved["channels"][0]["importance"].get<int>(), 5);
        // Read as long long so that a counter past the int range is compared at its true value.
        // Equality is allowed, which leaves room for a counter that has reached its top.
        EXPECT_GE(saved["nextId"].get<long long>(), next);
    }
}

TEST(ScriptedNotificationServiceTest, ARepeatingNotificationStaysScheduled) {
    platform::ScriptedNotificationService service;
    service.now = DateTime(2026, 5, 4, 12, 0, 0);
    service.SendNotification({"t", "once", service.now.AddSeconds(10), {}, "", "", {}}, "default");
    service.SendNotification(
        {"t", "again", service.now.AddSeconds(10), TimeSpan::FromSeconds(60), "", "", {}}, "default");
    // The repeating one is due at 10 and at 70 seconds, both within the 75, yet it takes up one
    // place in displayed beside the single one.
    service.Advance(TimeSpan::FromSeconds(75));
    EXPECT_EQ(service.displayed.size(), 2u);
    ASSERT_EQ(service.scheduled.size(), 1u);
    // Advance moves now to 12:01:15. Five seconds back is the last firing, 12:01:10, and 60
    // seconds on gives 12:02:10, so the rhythm follows the planned times and not the moment of the
    // Advance.
    EXPECT_EQ(service.scheduled[0].notification.fireTime, service.now.AddSeconds(-5).AddSeconds(60));
}

} // namespace
