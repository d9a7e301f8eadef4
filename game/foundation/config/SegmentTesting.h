#pragma once
// Fixed test groups for every installation, drawn once from the clock of the first run: an A/B split
// from the minute, and 1-of-N splits (N = 2, 3, 4, 5, 10) from the second. 60 is a multiple of each N,
// so first runs spread evenly over the groups. The record is read in the wake step, so the groups are
// fixed before any start step asks.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"

#include <memory>
#include <string>

class SegmentTesting : public Singleton<SegmentTesting>, public IControlPanelDrawer {
public:
    class GameSaveData : public GameSaveObject {
    public:
        int second = 0; // 0..59
        int minute = 0; // 0..59
        template <class V> void Fields(V& v) {
            v("second", second);
            v("minute", minute);
        }
    };

    std::string gameSaveDataKey = "SegmentTesting";
    std::shared_ptr<GameSaveData> gameSaveData;
    // Working copies of the record's values, which the tests read.
    int second = 0;
    int minute = 0;

    bool isA() const { return minute % 2 == 0; }
    bool isB() const { return !isA(); }
    // Group k (1-based) of an N-way split.
    bool IsKOfN(int k, int n) const { return n > 0 && second % n == k - 1; }
    bool is1of2() const { return IsKOfN(1, 2); }
    bool is2of2() const { return IsKOfN(2, 2); }
    bool is1of3() const { return IsKOfN(1, 3); }
    bool is2of3() const { return IsKOfN(2, 3); }
    bool is3of3() const { return IsKOfN(3, 3); }
    bool is1of4() const { return IsKOfN(1, 4); }
    bool is2of4() const { return IsKOfN(2, 4); }
    bool is3of4() const { return IsKOfN(3, 4); }
    bool is4of4() const { return IsKOfN(4, 4); }
    bool is1of5() const { return IsKOfN(1, 5); }
    bool is2of5() const { return IsKOfN(2, 5); }
    bool is3of5() const { return IsKOfN(3, 5); }
    bool is4of5() const { return IsKOfN(4, 5); }
    bool is5of5() const { return IsKOfN(5, 5); }
    bool is1of10() const { return IsKOfN(1, 10); }
    bool is2of10() const { return IsKOfN(2, 10); }
    bool is3of10() const { return IsKOfN(3, 10); }
    bool is4of10() const { return IsKOfN(4, 10); }
    bool is5of10() const { return IsKOfN(5, 10); }
    bool is6of10() const { return IsKOfN(6, 10); }
    bool is7of10() const { return IsKOfN(7, 10); }
    bool is8of10() const { return IsKOfN(8, 10); }
    bool is9of10() const { return IsKOfN(9, 10); }
    bool is10of10() const { return IsKOfN(10, 10); }

    // The group of an N-way split as the debug page shows it ("2/3").
    std::string GroupText(int n) const;

    // ---- Tester actions ----
    // Puts this installation in group x of every N-way split that has an x-th group.
    void SetXOf(int x);
    void Debug_SetA();
    void Debug_SetB();
    // Removes the stored record, so that the next start draws new groups.
    void Debug_DeleteKey();

    void Awake() override;
    // After the save store's wake, before everyone else's start.
    int ExecutionOrder() const override { return -990; }

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    void Store();
};
