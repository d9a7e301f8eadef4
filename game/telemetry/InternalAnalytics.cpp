/*
 * Keeps the player's statistics in one saved record. Start loads that record, counts the launch
 * and the day, and subscribes to the crossword screen's events, which end up in Count. Before
 * Start there is no record, so the getters answer with fallbacks and the report calls do nothing.
 * Counters changed during play are saved straight away, and a regained focus can count a new day
 * too.
 */
#include "telemetry/InternalAnalytics.h"
#include "foundation/helpers/Saturating.h"

#include "foundation/device/App.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "puzzle/UIPuzzle.h"
#include "telemetry/Analytics.h"

#include "engine/core/Debug.h"

namespace {

// Below ten answers there is no rate, which also keeps the division away from zero. With 7 yes and
// 3 no the result is 0.7; with 5 yes and 4 no it is none.
std::optional<float> Conversion(const InternalAnalytics::GameSaveData::YesNoCounter& counter) {
    int answers = counter.yesCount + counter.noCount;
    if (answers < 10) return std::nullopt;
    return static_cast<float>(counter.yesCount) / static_cast<float>(answers);
}

} // namespace

void InternalAnalytics::Start() {
    Singleton<InternalAnalytics>::Start();
    data = GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), GameSaveKey, true);
    // A record written by hand or by an older build may hold short lists.
    for (auto* counts : {&data->binCounts, &data->addCounts, &data->completeCounts})
        counts->resize(2, 0);

    // One reading of the clock serves the first launch, the day test, the launch list and the
    // session, so they agree even around midnight.
    engine::DateTime now = engine::DateTime::Now();
    // Entered only while the record holds no first launch, so later starts leave the date and
    // version alone.
    if (!data->firstLaunch) {
        data->firstLaunch = now;
        data->firstLaunchVersion = App::version();
        if (App::IsLiveBuild()) Analytics::FirstLaunch();
    }
    Toolbox::Saturating::Increment(data->launchCount);
    // A day counts once: the calendar date of the last counted moment (the session's start, which a
    // regained focus moves on too) against today's.
    if (data->recentLaunches.empty())
        data->dayCount = 1;
    else if (data->session.Date() != now.Date())
        Toolbox::Saturating::Increment(data->dayCount);
    // Makes room before the insert, so the list ends with at most MaxNumRecentLaunches entries.
    // With five stored, the oldest, at the back, goes first.
    while (static_cast<int>(data->recentLaunches.size()) >= MaxNumRecentLaunches)
        data->recentLaunches.pop_back();
    data->recentLaunches.insert(data->recentLaunches.begin(), now);
    // Set only after the day test above, which needs the previous session's date.
    data->session = now;
    // Flushed at once: the launch count decides whether the next start is a first launch.
    GameSaveObjectExtensions::Save(data, true);

    // Subscribed once the record is loaded and its lists hold two entries, because the handlers
    // index into them.
    UIPuzzle::onAddUsed.Subscribe(this, [this](bool replaying) { OnAddUsed(replaying); });
    UIPuzzle::onBinUsed.Subscribe(this, [this](bool replaying) { OnBinUsed(replaying); });
    UIPuzzle::onCompletedPuzzle.Subscribe(
        this, [this](int puzzleNumber, bool replaying) { OnCompletedPuzzle(puzzleNumber, replaying); });
    subscribed = true;
}

void InternalAnalytics::OnDestroy() {
    if (subscribed) {
        subscribed = false;
    }
    Singleton<InternalAnalytics>::OnDestroy();
}

// Counts a day for an app that stays open past midnight, where Start doesn't run again. A session
// at 23:50 and a focus at 00:10 add one day; another focus on that same date adds none.
void InternalAnalytics::OnApplicationFocus(bool focused) {
    if (!focused || !data) return;
    engine::DateTime now = engine::DateTime::Now();
    if (data->session.Date() != now.Date()) Toolbox::Saturating::Increment(data->dayCount);
    data->session = now;
    Save();
}

engine::DateTime InternalAnalytics::GetFirstLaunch() const {
    return data && data->firstLaunch ? *data->firstLaunch : engine::DateTime::Now();
}

std::string InternalAnalytics::GetFirstLaunchVersion() const {
    return data && data->firstLaunchVersion ? *data->firstLaunchVersion : std::string("1.0");
}

engine::DateTime InternalAnalytics::GetRecentLaunch(int index) const {
    if (!data || index < 0 || index >= GetNumRecentLaunches()) {
        engine::Debug::LogError("[InternalAnalytics] No recent launch " + std::to_string(index));
        return engine::DateTime::Now();
    }
    return data->recentLaunches[static_cast<std::size_t>(index)];
}

float InternalAnalytics::GetDayRatio() const {
    if (!data || !data->firstLaunch) return 0.0f;
    // Whole calendar dates are compared, so the hour of the first launch doesn't matter. First
    // launch on the 1st at 23:00, today the 3rd: days is 2, and 2 days played give 2 / 3.
    std::int64_t days = (engine::DateTime::Today().Ticks() - data->firstLaunch->Date().Ticks()) /
                        engine::TimeSpan::TicksPerDay;
    return static_cast<float>(data->dayCount) / static_cast<float>(days + 1);
}

void InternalAnalytics::ReportX2PuzzleRewardCoinsOnly(bool yes) {
    if (!data) return;
    Toolbox::Saturating::Increment(yes ? data->x2PuzzleRewardCoinsOnly.yesCount
                                       : data->x2PuzzleRewardCoinsOnly.noCount);
    Save();
}

void InternalAnalytics::ReportX2PuzzleRewardCoinsAndTokens(bool yes) {
    if (!data) return;
    Toolbox::Saturating::Increment(yes ? data->x2PuzzleRewardCoinsAndTokens.yesCount
                                       : data->x2PuzzleRewardCoinsAndTokens.noCount);
    Save();
}

std::optional<float> InternalAnalytics::GetX2PuzzleRewardConversionCoinsOnly() const {
    return data ? Conversion(data->x2PuzzleRewardCoinsOnly) : std::nullopt;
}

std::optional<float> InternalAnalytics::GetX2PuzzleRewardConversionCoinsAndTokens() const {
    return data ? Conversion(data->x2PuzzleRewardCoinsAndTokens) : std::nullopt;
}

void InternalAnalytics::OnAddUsed(bool replaying) {
    if (data) Count(data->addCounts, replaying);
}

void InternalAnalytics::OnBinUsed(bool replaying) {
    if (data) Count(data->binCounts, replaying);
}

void InternalAnalytics::OnCompletedPuzzle(int /*puzzleNumber*/, bool replaying) {
    if (data) Count(data->completeCounts, replaying);
}

// The list needs two entries, since a replay goes to index 1 and a first play to index 0.
void InternalAnalytics::Count(std::vector<int>& counts, bool replaying) {
    Toolbox::Saturating::Increment(counts[replaying ? 1 : 0]);
    Save();
}

void InternalAnalytics::Save() {
    GameSaveObjectExtensions::Save(data, false);
}
