#pragma once
// The app's launch history: the first launch and its version, the number of launches, and the recent
// days of play (the moment each of the last ten days was first seen, at a launch or a return to the
// app). Days are whole local calendar dates, so a return after exactly a year is a new day.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AppHistory : public Singleton<AppHistory>, public IControlPanelDrawer {
public:
    static constexpr int MaxNumDays = 10;

    class GameSaveData : public GameSaveObject {
    public:
        std::optional<engine::DateTime> firstLaunch;
        std::string firstLaunchVersion;
        int launchCount = 0;
        std::vector<engine::DateTime> days; // newest first
        int day = 0;                        // distinct days of play
        template <class V> void Fields(V& v) {
            v("firstLaunch", firstLaunch);
            v("firstLaunchVersion", firstLaunchVersion);
            v("launchCount", launchCount);
            v("days", days);
            v("day", day);
        }
    };

    std::string gameSaveKey = "AppHistory";

    std::optional<engine::DateTime> GetFirstLaunch() const { return data ? data->firstLaunch : std::nullopt; }
    std::string GetFirstLaunchVersion() const { return data ? data->firstLaunchVersion : std::string(); }
    int GetLaunchCount() const { return data ? data->launchCount : 0; }
    int GetDay() const { return data ? data->day : 0; }
    const engine::DateTime& GetWhenLaunched() const { return whenLaunched; }

    const std::shared_ptr<GameSaveData>& gameSaveData() const { return data; }

    // ---- Tester actions ----
    void Debug_NewRecord();
    void Debug_Save();

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    // Adds today at the front when the newest day isn't today; true when it did.
    bool CheckDay();

    std::shared_ptr<GameSaveData> data;
    engine::DateTime whenLaunched;
};
