/*
 * Draws two numbers from 0 to 59 out of the clock when no record can be loaded, stores them, and
 * reads the same ones back on later runs, so a player stays in the same test group.
 */
#include "foundation/SegmentTesting.h"

#include "foundation/GameSave.h"
#include "foundation/GameSaveExtensions.h"
#include "foundation/GameSaveObjectExtensions.h"

#include "engine/core/DateTime.h"

void SegmentTesting::Awake() {
    Singleton<SegmentTesting>::Awake();
    gameSaveData =
        GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), gameSaveDataKey, false);
    if (!GameSaveObjectExtensions::Load(gameSaveData)) {
        engine::DateTime now = engine::DateTime::Now();
        gameSaveData->second = now.Second();
        gameSaveData->minute = now.Minute();
        GameSaveObjectExtensions::Save(gameSaveData, false);
    }
    // A stored value outside 0..59 would fall in no group at all.
    second = ((gameSaveData->second % 60) + 60) % 60;
    minute = ((gameSaveData->minute % 60) + 60) % 60;
}

// With second 37 and n 4 the result is "2/4", as 37 % 4 is 1. n must not be 0, and the groups take
// equal shares of the 60 seconds only when n divides 60.
std::string SegmentTesting::GroupText(int n) const {
    return std::to_string(second % n + 1) + "/" + std::to_string(n);
}

void SegmentTesting::Store() {
    gameSaveData->second = second;
    gameSaveData->minute = minute;
    GameSaveObjectExtensions::Save(gameSaveData, false);
}

// x counts from 1, as in the group text: 3 stores second 2, which reads as "3/4" for n 4.
void SegmentTesting::SetXOf(int x) {
    second = x - 1;
    Store();
}

void SegmentTesting::Debug_SetA() {
    minute = 2;
    Store();
}

void SegmentTesting::Debug_SetB() {
    minute = 1;
    Store();
}

void SegmentTesting::Debug_DeleteKey() {
    if (GameSave* store = GameSave::Instance()) store->DeleteKey(gameSaveData.get());
}
