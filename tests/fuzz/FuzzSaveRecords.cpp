// The player's save records, read from what the store holds: any text must read or fail cleanly, and
// what a record writes must read back.
#include "FuzzSupport.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "foundation/Settings.h"
#include "foundation/config/SegmentTesting.h"
#include "foundation/device/AppHistory.h"
#include "foundation/device/NewDay.h"
#include "puzzle/Progress.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "telemetry/InternalAnalytics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    // The first byte picks the record, the rest is its stored text.
    const auto text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 10) {
    case 0:
        fuzz::ReadWriteRead<Progress::GameSaveData>(text);
        break;
    case 1:
        fuzz::ReadWriteRead<Currency::GameSaveData>(text);
        break;
    case 2:
        fuzz::ReadWriteRead<Economy::GameSaveData>(text);
        break;
    case 3:
        fuzz::ReadWriteRead<AppHistory::GameSaveData>(text);
        break;
    case 4:
        fuzz::ReadWriteRead<NewDay::GameSaveData>(text);
        break;
    case 5:
        fuzz::ReadWriteRead<Settings::GameSaveData>(text);
        break;
    case 6:
        fuzz::ReadWriteRead<SegmentTesting::GameSaveData>(text);
        break;
    case 7:
        fuzz::ReadWriteRead<InternalAnalytics::GameSaveData>(text);
        break;
    case 8:
        fuzz::ReadWriteRead<UIPuzzle::GameSaveData>(text);
        break;
    default:
        fuzz::ReadWriteRead<UIPuzzleCompletedPopup::GameSaveData>(text);
        break;
    }
    return 0;
}
