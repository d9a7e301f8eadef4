#pragma once
// The progress world with the shipped catalogues and the bonus slots. The shipped table carries 5001..5004
// in puzzles 3, 12, 20 and 27 of the two-chapter map; 5005..5010 sit in puzzles the map doesn't hold.
#include "foundation/text/StringTable.h"
#include "puzzle/BonusPuzzles.h"
#include "puzzle/Puzzles.h"
#include "telemetry/NotificationAssistant.h"

#include "game/puzzle/ProgressWorld.h"

#include "engine/core/WallClock.h"

struct BonusWorld : ProgressWorld {
    Puzzles* puzzles = nullptr;
    BonusPuzzles* bonus = nullptr;
    int timerEnded = 0;
    engine::EventToken timerToken = 0;

    // 1 March 2026, noon, UTC+1.
    static engine::DateTime Noon() { return engine::DateTime(2026, 3, 1, 12, 0, 0); }

    BonusWorld() {
        engine::WallClock::SetLocalNow(Noon(), engine::TimeSpan(1, 0, 0));
        NotificationAssistant::Reset();
        timerToken = BonusPuzzles::OnTimerEndedEvent.Subscribe([this] { ++timerEnded; });
    }
    ~BonusWorld() {
        BonusPuzzles::OnTimerEndedEvent.Unsubscribe(timerToken);
        NotificationAssistant::Reset();
        engine::WallClock::UseSystemClock();
    }

    void BuildBonus() {
        Build();
        world->Add<StringTable>("StringTable")->Init("english");
        puzzles = world->Add<Puzzles>("Puzzles");
        bonus = world->Add<BonusPuzzles>("BonusPuzzles");
    }
    // The start steps, then the frame on which the bonus start routine runs.
    void StartBonus() { Start(3); }

    BonusPuzzles::GameSaveData& Record() { return *bonus->gameSaveData; }
    void Found(std::initializer_list<int> numbers) {
        for (int n : numbers)
            bonus->Debug_SetFound(n, true);
    }
};
