#pragma once
// The four bonus slots: what each holds and what its button does (play, continue, start the four-hour
// unlock, or pay tokens to unlock now), a live countdown and price for the slot on the timer, and the
// count of found and solved bonus puzzles. A slot that can be played reports its bonus puzzle number
// (above 5000) as the result; the facade then opens that puzzle.
#include "puzzle/BonusPuzzles.h"
#include "ui/UIPopup.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"
#include "engine/math/Color.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Text;
}
class UIBonusPuzzleSlot;

class UIBonusPuzzlesPopup : public UIPopup {
public:
    static constexpr int INFO = 1;
    // Each slot's button reports FirstSlotButton + its index.
    static constexpr int FirstSlotButton = 100;
    static constexpr const char* InfoFAQ = "194";

    // ---- Set in the scene ----
    std::array<engine::Ref<UIBonusPuzzleSlot>, BonusPuzzles::NumSlots> slots;
    engine::Color emptySlotColor = engine::Color::White();
    engine::Color usedSlotColor = engine::Color::White();
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> statsText;

    // Slots that show their new label during this showing.
    std::vector<int> newSlots;

    template <class V> void Fields(V& v) {
        v("disableTouchBox", disableTouchBox);
        v("slot0", slots[0]);
        v("slot1", slots[1]);
        v("slot2", slots[2]);
        v("slot3", slots[3]);
        v("emptySlotColor", emptySlotColor);
        v("usedSlotColor", usedSlotColor);
        v("infoText", infoText);
        v("statsText", statsText);
    }

    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(int button) override;
    void Show() override;
    void Refresh() override;

    // "1h 5m 0s", "59m 30s", "1m 0s" or "50s"; a passed time shows "0s".
    static std::string CountdownText(engine::TimeSpan remaining);
    // The countdown as the slot shows it: inside "unlocks_in_x" in English and Italian.
    static std::string TimerText(engine::TimeSpan remaining);

private:
    void RefreshSlot(int slot);
    void RefreshCountdown();
    // Hides the popup and asks whether to pay to unlock the slot now.
    void ConfirmUnlock(int slot);
    void PayToUnlock(int slot, int shownPrice);
    static void Reopen();
    engine::Routine CountdownCR();
    engine::Coroutine countdown_;
};
