#pragma once
// A few statistics about the player kept on the device: the first launch and its version, launches,
// distinct days of play, the five most recent launch times, hint uses, completed puzzles and the
// answers to the double-reward offer. Features read them to gate offers and fill support notes;
// nothing here is sent anywhere but the first-launch event.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class InternalAnalytics : public Singleton<InternalAnalytics>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "InternalAnalytics.3";
    static constexpr int MaxNumRecentLaunches = 5;
    static constexpr int PlayedPuzzlesArrayLength = 753;

    class GameSaveData : public GameSaveObject {
    public:
        struct YesNoCounter {
            int yesCount = 0;
            int noCount = 0;
            template <class V> void Fields(V& v) {
                v("yesCount", yesCount);
                v("noCount", noCount);
            }
        };

        std::optional<engine::DateTime> firstLaunch;
        std::optional<std::string> firstLaunchVersion;
        int launchCount = 0;
        std::vector<engine::DateTime> recentLaunches; // newest first
        int dayCount = 0;
        engine::DateTime session;
        // Index 0 in first plays, 1 in replays.
        std::vector<int> binCounts{0, 0};
        std::vector<int> addCounts{0, 0};
        std::vector<int> completeCounts{0, 0};
        YesNoCounter x2PuzzleRewardCoinsOnly;
        YesNoCounter x2PuzzleRewardCoinsAndTokens;

        template <class V> void Fields(V& v) {
            v("firstLaunch", firstLaunch);
            v("firstLaunchVersion", firstLaunchVersion);
            v("launchCount", launchCount);
            v("recentLaunches", recentLaunches);
            v("dayCount", dayCount);
            v("session", session);
            v("binCounts", binCounts);
            v("addCounts", addCounts);
            v("completeCounts", completeCounts);
            v("x2PuzzleRewardCoinsOnly", x2PuzzleRewardCoinsOnly);
            v("x2PuzzleRewardCoinsAndTokens", x2PuzzleRewardCoinsAndTokens);
        }
    };

    int GetLaunchCount() const { return data ? data->launchCount : 0; }
    int GetDayCount() const { return data ? data->dayCount : 0; }
    // Now when no first launch is recorded.
    engine::DateTime GetFirstLaunch() const;
    // "1.0" when none is recorded.
    std::string GetFirstLaunchVersion() const;
    int GetNumRecentLaunches() const { return data ? static_cast<int>(data->recentLaunches.size()) : 0; }
    // Index 0 is the newest; an index outside the list answers now (and is logged).
    engine::DateTime GetRecentLaunch(int index) const;
    // Days played over calendar days since the first launch (both ends counted); 0 without a first launch.
    float GetDayRatio() const;
    int GetNumPuzzlesCompleted() const { return data ? data->completeCounts[0] : 0; }

    void ReportX2PuzzleRewardCoinsOnly(bool yes);
    void ReportX2PuzzleRewardCoinsAndTokens(bool yes);
    // yes / (yes + no) once at least ten answers were counted.
    std::optional<float> GetX2PuzzleRewardConversionCoinsOnly() const;
    std::optional<float> GetX2PuzzleRewardConversionCoinsAndTokens() const;
    void PlayedPuzzle(int /*puzzleNumber*/, bool /*replay*/) {}

    // What the crossword screen reports (hint used, puzzle completed), counted by first play or replay.
    void OnAddUsed(bool replaying);
    void OnBinUsed(bool replaying);
    void OnCompletedPuzzle(int puzzleNumber, bool replaying);

    const std::shared_ptr<GameSaveData>& gameSaveData() const { return data; }

    void Start() override;

    // ---- Debug page ("Save") and the testers' resets (not saved) ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    void Debug_ClearLaunches();
    void Debug_ClearDayCount();
    void Debug_Save() { Save(); }
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void Count(std::vector<int>& counts, bool replaying);
    void Save();
    std::shared_ptr<GameSaveData> data;
    bool subscribed = false;
};
