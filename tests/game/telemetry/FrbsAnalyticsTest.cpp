// The analytics platform's event wrapper: its name rule, its inert start, and the standard events.
#include "telemetry/FrbsAnalytics.h"

#include "game/config/ConfigFixture.h"

using Common::FrbsAnalytics;
using platform::AnalyticsParameter;

// The table fixes the rule from both sides: 1 to 40 characters, a letter first, then letters,
// digits or underscores. Forty 'a's pass and forty-one fail; a digit or an underscore is refused
// only at the front, as "level_up2" shows.
TEST(FrbsAnalyticsNames, TheRule) {
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"", false},
        {std::string(40, 'a'), true},
        {std::string(41, 'a'), false},
        {"9lives", false},
        {"level-up", false},
        {"level.up", false},
        {"level_up2", true},
        {"_private", false},
        {"Übung", true},          // a letter outside ASCII
        {"\xCF\x80_ratio", true}, // Greek
        {"price€", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrbsAnalytics::ValidateEventName(c.name), c.valid) << '"' << c.name << '"';
    // Repair drops the refused characters instead of replacing them: "level-up.2" loses '-' and
    // '.' and becomes "levelup2".
    EXPECT_EQ(FrbsAnalytics::GetValidEventName("level-up.2"), "levelup2");
}

class FrbsAnalyticsTest : public ConfigFixture {
protected:
    // Looks the instance up on every call, because a test may rebuild the world midway and a kept
    // reference would belong to the old one. An instance must exist by then.
    FrbsAnalytics& Wrapper() { return *FrbsAnalytics::Instance(); }
    platform::ScriptedAnalyticsEventService& Sent() { return *telemetry.events; }
};

TEST_F(FrbsAnalyticsTest, InertUntilThePlatformIsUpAndNothingIsQueued) {
    // A platform that is still starting: the wrapper drops everything, also later.
    world.reset();
    // The old world goes first, then the platform's state, so that the wrapper in the new world
    // meets a platform that has not started.
    Common::Frbs::App::Reset();
    world = std::make_unique<World>();
    AddPlatform();
    world->Frames(2);
    ASSERT_FALSE(Wrapper().IsInitialised());
    Wrapper().LogEvent("FinishedPuzzle");
    // A focus gained before the start must leave no event either; the empty list further down
    // covers this call as well as the LogEvent above.
    world->player.ApplicationFocus(true);
    Common::Frbs::App::Initialise();
    telemetry.Settle();
    world->Frames(2);
    ASSERT_TRUE(Wrapper().IsInitialised());
    EXPECT_TRUE(Sent().EventNames().empty()) << "calls before the start are dropped, not queued";
    world->player.ApplicationFocus(false);
    world->player.ApplicationFocus(true);
    EXPECT_EQ(Sent().EventNames(), std::vector<std::string>{"app_open"});
}

TEST_F(FrbsAnalyticsTest, ParametersAndStandardEvents) {
    world->Frames(1);
    ASSERT_TRUE(Wrapper().IsInitialised());
    Wrapper().ClearParameters();
    // With the list cleared there is nothing to attach, and the event is not sent at all: "Empty"
    // is missing from the names expected below.
    Wrapper().LogEventWithParameters("Empty");
    // The name rule holds for parameters too. This one is refused, so the count after sending is 1
    // and not 2.
    Wrapper().AddParameter("bad-name", "x", true);
    Wrapper().AddParameter("chapter", 3, true);
    Wrapper().LogEventWithParameters("FinishedChapter");
    EXPECT_EQ(Wrapper().GetNumParameters(), 1) << "the list stays after sending";
    Wrapper().LogEvent("Bad.Name", "chapter", 1);
    // One bad parameter name drops the whole event, not just the parameter, so "Fine" never
    // appears in the sent names.
    Wrapper().LogEvent("Fine", "bad-param", 1);

    Wrapper().LogEventAdImpression("QADS", "Banner", "", "unit", "USD", 0.0);
    Wrapper().LogEventAdImpression("QADS", "Banner", "net", "unit", "USD", 0.25);
    Wrapper().LogEventLevelUp(3);
    EXPECT_EQ(Sent().EventNames(),
              (std::vector<std::string>{"FinishedChapter", "ad_impression", "ad_impression", "level_up"}));
    // An int parameter arrives as a 64-bit integer, so the expected value has to be spelled with
    // that type to compare equal.
    EXPECT_EQ(Sent().Calls()[2].parameters, (std::vector<AnalyticsParameter>{{"chapter", std::int64_t{3}}}));
    const auto& events = Sent().Calls();
    auto names = [](const std::vector<AnalyticsParameter>& ps) {
        std::vector<std::string> out;
        for (const auto& p : ps)
            out.push_back(p.name);
        return out;
    };
    // Counted from the end: level_up is last, the impression worth 0.25 is second to last, and the
    // one worth 0.0 is third to last.
    const auto& free = events[events.size() - 3].parameters;
    EXPECT_EQ(names(free), (std::vector<std::string>{"ad_platform", "ad_format", "ad_unit_name", "currency"}))
        << "no source when empty, no value at 0";
    EXPECT_EQ(names(events[events.size() - 2].parameters).back(), "value");
}

TEST_F(FrbsAnalyticsTest, AFailingServiceNeverReachesTheCaller) {
    world->Frames(1);
    // From here the service fails on use. Each of the two calls must swallow that and leave an
    // error in the log, hence at least 2.
    Sent().Fail();
    EXPECT_NO_THROW(Wrapper().LogEvent("FinishedPuzzle"));
    EXPECT_NO_THROW(Wrapper().SetUserProperty("GameLanguage", "English"));
    EXPECT_GE(log.Count(engine::LogType::Error), 2);
}
