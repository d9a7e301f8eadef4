/*
 * Runs the currency manager in a small game world against a wall clock that moves when a test says
 * so. A test may first write a saved record, then builds and starts the world, changes balances or
 * time, runs frames and reads the result. Balance and timer events land in two lists on the
 * fixture, so a test can check both the state and what was announced. The record has to be stored
 * before the start, because loading it is what triggers catch-up and the paying of pending
 * amounts.
 */
#include "game/puzzle/ProgressWorld.h"

#include "game/LogCapture.h"

#include "foundation/audio/Sfx.h"
#include "foundation/audio/SfxPlayer.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/FrbsRemoteConfig.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"

#include "platform/remoteconfig/ScriptedRemoteConfigService.h"

#include "game/support/TelemetryStandIns.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

// A fixed instant, so that deadlines can be compared for equality instead of within a tolerance.
const DateTime kNow(2026, 3, 1, 12, 0, 0);

class CurrencyTest : public ::testing::Test {
protected:
    ProgressWorld w;
    // One entry per balance event: type, old balance, new balance.
    std::vector<std::tuple<CurrencyType, int, int>> changes;
    // Seconds to the next token as announced by the event; -1 means that no timer runs.
    std::vector<int> waits;
    engine::EventToken balanceToken = 0, waitToken = 0;

    void SetUp() override {
        WallClock::SetLocalNow(kNow, TimeSpan::FromHours(1));
        // The events are static and outlive the fixture, while both handlers capture this. The
        // tokens are kept so that TearDown can unsubscribe before the two vectors are destroyed.
        balanceToken = Currency::onBalanceChanged.Subscribe(
            [this](CurrencyType t, int o, int n) { changes.emplace_back(t, o, n); });
        waitToken = Currency::onTokenWaitSecondsChanged.Subscribe([this](int s) { waits.push_back(s); });
    }
    void TearDown() override {
        Currency::onBalanceChanged.Unsubscribe(balanceToken);
        Currency::onTokenWaitSecondsChanged.Unsubscribe(waitToken);
        WallClock::UseSystemClock();
    }
    // A previous run's record: balances, the next token due `dueIn` from now (none: no timer), pending.
    void StoredRecord(int coins, int tokens, std::optional<TimeSpan> dueIn,
                      const std::string& pending = "{}") {
        // The deadline is worked out from the current wall clock, so the clock must be set first,
        // which SetUp does. A negative dueIn gives a deadline that has already passed.
        std::string next =
            dueIn ? "\"" + DateTime::Now().Add(*dueIn).ToIsoString() + "\"" : "\"0001-01-01T00:00:00\"";
        // The same pending map goes into both the coin and the token field, so one entry promises
        // that amount in each currency.
        w.Stored("Currency.5", "{\"coins\":" + std::to_string(coins) +
                                   ",\"tokens\":" + std::to_string(tokens) + ",\"nextTokenTime\":" + next +
                                   ",\"pendingCoins\":" + pending + ",\"pendingTokens\":" + pending + "}");
    }
    void Start() {
        w.Build();
        w.Start(1);
    }
    // Reads the pointer through the world at each call, because a test that resets the world and
    // starts again gets a new manager. Usable after Start.
    Currency& C() { return *w.currency; }
    Currency::GameSaveData& Data() { return *w.currency->gameSaveData; }
};

TEST_F(CurrencyTest, NewPlayerHasNoTimerAndSpendingStartsOne) {
    Start();
    EXPECT_EQ(C().coins(), 500);
    EXPECT_EQ(C().tokens(), 10);
    EXPECT_EQ(Data().nextTokenTime.Ticks(), 0);
    EXPECT_EQ(waits, std::vector<int>{-1}); // the first frame says no timer runs

    C().DecreaseBy(CurrencyType::Tokens, 1);
    // Dropping from 10 to 9 goes below the threshold of 10, which starts a full wait of 180
    // seconds.
    EXPECT_EQ(Data().nextTokenTime, DateTime::Now().AddSeconds(180));
    w.world->Frames(1);
    EXPECT_EQ(C().GetTokenWaitSeconds(), 180);

    // One second more than the wait, since a deadline equal to the present moment doesn't count as
    // passed.
    WallClock::Advance(TimeSpan::FromSeconds(181));
    w.world->Frames(1);
    EXPECT_EQ(C().tokens(), 10);
    EXPECT_EQ(Data().nextTokenTime.Ticks(), 0); // at the threshold the timer stops
    EXPECT_EQ(waits.back(), -1);
}

TEST_F(CurrencyTest, TokenSetterStartsAndStopsTheTimerAtTheThreshold) {
    Start();
    struct Case {
        int from, to;
        bool runsAfter;
    };
    // The threshold is 10, and the cases cover crossing it downwards, crossing it upwards, staying
    // below and staying above. The setter has to look at both the old and the new balance to tell
    // these apart.
    for (Case c : {Case{12, 9, true}, Case{9, 15, false}, Case{5, 7, true}, Case{15, 12, false}}) {
        Data().tokens = c.from;
        // 42 seconds differs from the full wait of 180, so a timer that was wrongly restarted in
        // the 5 to 7 case would show.
        DateTime before = c.from < 10 ? DateTime::Now().AddSeconds(42) : DateTime();
        Data().nextTokenTime = before;
        C().tokens(c.to);
        EXPECT_EQ(Data().nextTokenTime.Ticks() > 0, c.runsAfter) << c.from << "->" << c.to;
        if (c.from < 10 && c.to < 10) {
            EXPECT_EQ(Data().nextTokenTime, before); // left alone
        }
        EXPECT_EQ(changes.back(), std::make_tuple(CurrencyType::Tokens, c.from, c.to));
    }
}

TEST_F(CurrencyTest, CatchUpPaysEachDeadlineThatPassedWhileAway) {
    struct Case {
        int tokens;
        TimeSpan overdue;
        int expected;
        std::optional<TimeSpan> nextIn; // none: the timer has stopped
    };
    // With a wait of 3 minutes, a deadline 7 minutes overdue means that those at 7, 4 and 1
    // minutes ago have passed: 5 tokens become 8 and the next is due in 2 minutes. From 2 tokens,
    // eight deadlines reach the threshold after 24 minutes, and the rest of the hour or the 400
    // days pays nothing.
    const std::vector<Case> cases = {
        {5, TimeSpan::FromMinutes(7), 8, TimeSpan::FromMinutes(2)},
        {5, TimeSpan::FromMinutes(6), 7, TimeSpan::FromMinutes(0)}, // the deadline that is now isn't past
        {2, TimeSpan::FromHours(1), 10, std::nullopt},
        {2, TimeSpan::FromDays(400), 10, std::nullopt},
    };
    for (const Case& c : cases) {
        w.store->DeleteAll();
        StoredRecord(50, c.tokens, TimeSpan::Zero() - c.overdue);
        Start();
        EXPECT_EQ(C().tokens(), c.expected) << c.overdue.TotalMinutes();
        if (c.nextIn)
            EXPECT_EQ(Data().nextTokenTime, DateTime::Now().Add(*c.nextIn));
        else
            EXPECT_EQ(Data().nextTokenTime.Ticks(), 0);
        // Ends this run before the next case wipes the store and writes its own record.
        w.world.reset();
    }
}

TEST_F(CurrencyTest, ResumeAfterAnHourAwayCatchesUp) {
    StoredRecord(50, 4, TimeSpan::FromSeconds(30));
    Start();
    EXPECT_EQ(C().tokens(), 4);
    // No frame runs between the pause and the check, so the resume call itself has to do the
    // catching up. The first token was due after 30 seconds and the sixth after 30 + 5 * 180 =
    // 930, well inside the hour, so 4 becomes 10.
    w.currency->OnApplicationPause(true);
    WallClock::Advance(TimeSpan::FromHours(1));
    w.currency->OnApplicationPause(false);
    EXPECT_EQ(C().tokens(), 10);
    EXPECT_EQ(Data().nextTokenTime.Ticks(), 0);
}

TEST_F(CurrencyTest, PendingCreditsArePaidAtStartOnceAndStopAUselessTimer) {
    // Tokens 8 with a timer running; 40 coins and 2 tokens were promised by a finished puzzle.
    StoredRecord(100, 8, TimeSpan::FromSeconds(90), R"({"2":40,"1":0,"3":-5})");
    Start();
    // 100 + 40: the zero entry and the negative one change nothing, otherwise the -5 would leave
    // 135.
    EXPECT_EQ(C().coins(), 140);
    // The map applies to tokens too, so 8 + 40 = 48. That is past the threshold, which is why the
    // running timer has to stop.
    EXPECT_EQ(C().tokens(), 48);
    EXPECT_TRUE(Data().pendingCoins.empty());
    EXPECT_EQ(Data().nextTokenTime.Ticks(), 0); // no countdown to a token that never comes
    EXPECT_TRUE(changes.empty());               // credited quietly
    w.world->Frames(1);
    // The emptied map must also reach the store, or the next start would pay the 40 again.
    EXPECT_EQ(w.Stored("Currency.5").find("\"2\":40"), std::string::npos);

    // The next start pays nothing again.
    w.world.reset();
    // The store outlives the world, so this start loads what the first run saved.
    Start();
    EXPECT_EQ(C().coins(), 140);
}

TEST_F(CurrencyTest, PendingAmountsAddUpAndClearToZero) {
    Start();
    C().AddPending(Currency::PendingId::PuzzleFinished, CurrencyType::Coins, 30);
    C().AddPending(Currency::PendingId::PuzzleFinished, CurrencyType::Coins, 30);
    C().AddPending(Currency::PendingId::PuzzleFinished, CurrencyType::Tokens, 2);
    EXPECT_EQ(Data().pendingCoins.at(Currency::PendingId::PuzzleFinished), 60);
    EXPECT_EQ(C().coins(), 500);
    // Clearing sets the amounts to zero but keeps the entries, which is why at() still finds them
    // below.
    C().ClearAllPending(Currency::PendingId::PuzzleFinished);
    EXPECT_EQ(Data().pendingCoins.at(Currency::PendingId::PuzzleFinished), 0);
    EXPECT_EQ(Data().pendingTokens.at(Currency::PendingId::PuzzleFinished), 0);
}

TEST_F(CurrencyTest, CoinsInFlightArePendingUntilEachLandsThenCreditedOnce) {
    Start();
    const auto word = Currency::PendingId::Word;
    // Two words' coins in flight at once, landing 1 s and 2 s later.
    C().CreditPendingLater(word, CurrencyType::Coins, 2, 1.0f);
    // Both credits share one id, so the promise is a sum, 2 + 3 = 5. Each landing may take off its
    // own share and no more, otherwise a save made between the two would lose or repeat the other
    // word's coins.
    C().CreditPendingLater(word, CurrencyType::Coins, 3, 2.0f);
    EXPECT_EQ(Data().pendingCoins.at(word), 5);
    EXPECT_EQ(C().coins(), 500);
    // 75 frames at 60 per second are 1.25 seconds, past the first landing and short of the second;
    // the next 75 make 2.5.
    w.world->Frames(75);
    EXPECT_EQ(C().coins(), 502);
    EXPECT_EQ(Data().pendingCoins.at(word), 3);
    w.world->Frames(75);
    EXPECT_EQ(C().coins(), 505);
    EXPECT_EQ(Data().pendingCoins.at(word), 0);
}

TEST_F(CurrencyTest, AmountsAreCheckedAndBalancesStayInRange) {
    Start();
    C().coins(50);
    C().DecreaseBy(CurrencyType::Coins, 80);
    // Spending 80 out of 50 stops at zero, and the event reports the balance actually reached, not
    // -30.
    EXPECT_EQ(changes.back(), std::make_tuple(CurrencyType::Coins, 50, 0));

    LogCapture log;
    C().IncreaseBy(CurrencyType::Coins, -20);
    EXPECT_EQ(C().coins(), 0);
    EXPECT_TRUE(log.Contains("[Currency] IncreaseBy: refused a negative amount -20"));

    // Five below the largest int, so that adding 100 has to stop at the limit instead of
    // overflowing.
    C().coins(std::numeric_limits<int>::max() - 5);
    C().IncreaseBy(CurrencyType::Coins, 100);
    EXPECT_EQ(C().coins(), std::numeric_limits<int>::max());

    // The third argument delays the credit by a second: the balance stays at 10 until the loop has
    // run 61 frames of a sixtieth each, moving the wall clock along with them.
    C().IncreaseBy(CurrencyType::Tokens, 5, 1.0f);
    EXPECT_EQ(C().tokens(), 10);
    for (int i = 0; i < 61; ++i) {
        WallClock::Advance(TimeSpan::FromSeconds(1.0 / 60));
        w.world->Frames(1);
    }
    EXPECT_EQ(C().tokens(), 15);
}

TEST_F(CurrencyTest, DebugPageShowsBalancesAndMovesTheDeadline) {
    Start();
    EXPECT_EQ(C().DebugStatusText(), "Coins=500, Tokens=10, Token wait=--:--");
    C().tokens(9);
    // Setting 9 tokens starts a wait of 180 seconds; taking 60 off leaves 120, shown as 02:00.
    C().DebugShiftNextTokenTime(-60);
    w.world->Frames(1);
    EXPECT_EQ(C().DebugStatusText(), "Coins=500, Tokens=9, Token wait=02:00");
}

TEST_F(CurrencyTest, RewardsSoundShortOrLongByAmount) {
    engine::Audio::Backend(nullptr);
    // The clip folder is static state, so it is set back to empty at the end to keep it out of
    // later tests.
    engine::AudioClip::Folder(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets" / "Audio");
    Start();
    auto* sfxObject = engine::GameObject::Create("Sfx");
    sfxObject->AddComponent<engine::AudioSource>();
    sfxObject->AddComponent<SfxPlayer>()->AddClips(Sfx::ClipNames());
    sfxObject->AddComponent<Sfx>();
    w.world->Frames(3);
    struct Case {
        CurrencyType type;
        int amount;
        const char* clip;
    };
    for (Case c :
         {Case{CurrencyType::Tokens, 3, "TokenRewardShort"}, Case{CurrencyType::Tokens, 4, "TokenRewardLong"},
          Case{CurrencyType::Coins, 3, "CoinRewardShort"}, Case{CurrencyType::Coins, 40, "CoinRewardLong"}}) {
        // Cleared before each reward, so the comparison with a one-element list also proves that
        // no second clip played. For tokens the switch from short to long lies between 3 and 4.
        engine::Audio::Recorder()->Clear();
        C().IncreaseBy(c.type, c.amount);
        EXPECT_EQ(engine::Audio::Recorder()->Played(), std::vector<std::string>{c.clip}) << c.amount;
    }
    engine::Audio::Recorder()->Clear();
    C().DecreaseBy(CurrencyType::Coins, 5);
    EXPECT_TRUE(engine::Audio::Recorder()->Played().empty());
    engine::AudioClip::Folder({});
}

TEST_F(CurrencyTest, StoredDeadlineWithAnotherOffsetIsTheSameInstant) {
    // Written at +03:00: 12:00 here (+01:00) is 14:00 there, so a deadline of 14:01 there is a minute away.
    w.Stored("Currency.5", R"({"coins":1,"tokens":5,"nextTokenTime":"2026-03-01T14:01:00.0000000+03:00"})");
    Start();
    EXPECT_EQ(C().tokens(), 5);
    // Ignoring the offset would read 14:01 as local time and give 121 minutes, 7260 seconds,
    // instead of 60. The record also has no pending fields, and it loads without them.
    EXPECT_EQ(C().GetTokenWaitSeconds(), 60);
}

TEST_F(CurrencyTest, RemoteTunablesAreClampedToSaneRanges) {
    auto service = std::make_unique<platform::ScriptedRemoteConfigService>();
    // One value below its range, one above and one inside. The first two come back as the limits,
    // 750 is kept, and the initial tokens, which aren't listed, stay at their default of 10.
    service->SetActiveValues(
        {{"vc_free_tokens_wait", "0"}, {"vc_free_token_threshold", "5000000"}, {"vc_initial_coins", "750"}});
    platform::RemoteConfigService::Install(std::move(service));
    w.Build();
    TelemetryStandIns telemetry;
    w.world->Add<Common::Frbs>("Frbs");
    w.world->Add<Common::FrbsAnalytics>("FrbsAnalytics");
    w.world->Add<Common::FrbsRemoteConfig>("FrbsRemoteConfig");
    w.world->Frames(5);
    // The result is held by value, so the scripted service can be removed before the checks; left
    // installed, it would feed later tests.
    Currency::GameConfigData config = Currency::MakeConfig();
    platform::RemoteConfigService::Install(nullptr);
    EXPECT_EQ(config.initialCoins, 750);
    EXPECT_EQ(config.freeTokenWait, Currency::MinFreeTokenWait);
    EXPECT_EQ(config.freeTokenThreshold, Currency::MaxFreeTokenThreshold);
    EXPECT_EQ(config.initialTokens, 10);
}

} // namespace
