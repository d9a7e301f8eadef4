#pragma once
// Tells the game when the local calendar day has changed: at start (the first launch counts) and
// whenever the app comes back into focus. Subscribers to OnNewDayEvent register in their wake step so
// that the start step's event reaches them.
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <memory>

class NewDay : public Singleton<NewDay> {
public:
    static constexpr const char* GameSaveKey = "NewDay";

    class GameSaveData : public GameSaveObject {
    public:
        int dayOfYear = 0; // 1..366; 0 before the first check
        // The year of that day: a player back after exactly a year has a new day. A record written
        // before the year was kept reads 0 here, which counts as a new day once.
        int year = 0;
        int day = 0; // day changes seen, the first launch included
        template <class V> void Fields(V& v) {
            v("dayOfYear", dayOfYear);
            v("year", year);
            v("day", day);
        }
    };

    static inline engine::Event<> OnNewDayEvent;

    // Today's local day of the year.
    static int DayOfYear() { return engine::DateTime::Now().DayOfYear(); }
    // Raises OnNewDayEvent (after storing and flushing) when today differs from the day seen last.
    void CheckDay();

    const std::shared_ptr<GameSaveData>& gameSaveData() const { return data; }

    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    std::shared_ptr<GameSaveData> data;
};
