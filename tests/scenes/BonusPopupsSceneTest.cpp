// The bonus-puzzles popup as the game builds it from its templates, over the slots manager, progress and
// currency: what each slot shows, the countdown, and the confirmation that pays to unlock a slot now.
#include "scenes/Popups.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "economy/UINotEnoughCurrencyPopup.h"
#include "foundation/save/GameSave.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "online/HSX.h"
#include "puzzle/BonusPuzzles.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIBonusPuzzleSlot.h"
#include "puzzle/UIBonusPuzzlesPopup.h"
#include "ui/PopupAssistant.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIPopups.h"

#include "game/support/RecordingStore.h"

#include "engine/core/WallClock.h"
#include "engine/io/Folders.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

using State = BonusPuzzles::SlotState;

// Builds the managers and the popups once per test and keeps raw pointers to their components. The
// scene's objects hold those components, so nothing here deletes them, and the pointers are good
// only until TearDown.
class BonusPopupsSceneTest : public uitest::UIScene {
protected:
    UIPopups* popups = nullptr;
    BonusPuzzles* bonus = nullptr;
    Progress* progress = nullptr;
    Currency* currency = nullptr;
    UIBonusPuzzlesPopup* popup = nullptr;

    template <class T> static T* Manager(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // The assets path, the store and the clock come before the first manager, so whatever a
    // manager reads as it is created comes from the shipped assets, this test's own store and the
    // fixed time.
    void SetUp() override {
        uitest::UIScene::SetUp();
        engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
        engine::Resources::ClearCache();
        engine::KeyValueStore::Install(std::make_unique<RecordingStore>());
        // A fixed start lets the tests compare countdown texts and prices exactly; they move on
        // from here with WallClock::Advance.
        engine::WallClock::SetLocalNow(engine::DateTime(2026, 3, 1, 12, 0, 0), engine::TimeSpan());
        Manager<GameSave>("GameSave");
        Manager<HSX>("HSX");
        Manager<StringTable>("StringTable")->Init("english");
        Manager<Map>("Map");
        Manager<Puzzles>("Puzzles");
        progress = Manager<Progress>("Progress");
        Manager<Economy>("Economy");
        currency = Manager<Currency>("Currency");
        bonus = Manager<BonusPuzzles>("BonusPuzzles");
        popups = BuildPopups(root);
        popup = popups->bonusPuzzlesPopup.Get();
        Step(3);
    }
    void TearDown() override {
        // The active popup, the store and the clock are static state that would reach the next
        // test. The store and clock are put back only after the scene is gone, so objects being
        // torn down still find them.
        UIPopup::activePopup.Reset();
        uitest::UIScene::TearDown();
        engine::KeyValueStore::Install(nullptr);
        engine::WallClock::UseSystemClock();
    }
    // Used after each opening, closing or press, so that the checks look at a popup that has
    // finished changing.
    void Settle() { Step(20); }

    // Slots 0..3 hold these bonus puzzles, found; a timer on `timerSlot` with `secondsLeft` to run.
    void Place(std::vector<int> slots, std::optional<int> timerSlot = {}, double secondsLeft = 0) {
        // A 0 stands for an empty slot and has no puzzle to mark. The loop must run before the
        // move below, which empties the list.
        for (int n : slots)
            if (n) bonus->Debug_SetFound(n, true);
        bonus->gameSaveData->slots = std::move(slots);
        bonus->gameSaveData->timerSlot = timerSlot;
        // Writes the save data directly, past UpdateSlots and OpenSlot. Clearing the old end first
        // means that a case without a timer can't inherit one from the case before.
        bonus->gameSaveData->timerEnd.reset();
        if (timerSlot) bonus->gameSaveData->timerEnd = engine::DateTime::Now().AddSeconds(secondsLeft);
    }
    UIBonusPuzzleSlot& Slot(int i) { return *popup->slots[static_cast<std::size_t>(i)]; }
    // An object counts as on only if its parents are active too. A missing reference counts as
    // off, so a check that something is hidden also passes when it isn't there at all.
    static bool On(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
    template <class C> static bool On(const engine::Ref<C>& c) {
        return c && c->gameObject()->ActiveInHierarchy();
    }
    static std::string Text(const char* id) { return StringTable::Get(id).value(); }
    // The slot's button pressed, as a tap on it reports.
    void Press(int slot) {
        Slot(slot).button->Click();
        Settle();
    }
};

TEST_F(BonusPopupsSceneTest, EachSlotShowsItsStateTheNewLabelOnceAndTurnsPlayableWhenItsTimerEnds) {
    ASSERT_TRUE(popup);
    bonus->Debug_SetFound(5001, true);
    bonus->Debug_SetFound(5002, true);
    bonus->UpdateSlots(); // both slots are filled, and count as new
    // Starts the timer of slot 1. Only one timer runs at a time, which is why slot 0 is left
    // asking for its price.
    bonus->OpenSlot(1);
    Step();
    PopupAssistant::ShowBonusPuzzlesPopup({});
    Settle();

    // Slot 0 waits for its price, slot 1 counts down, slots 2 and 3 are empty.
    EXPECT_EQ(Slot(0).phraseText->text, "Things with wheels");
    EXPECT_TRUE(On(Slot(0).padlock));
    EXPECT_TRUE(On(Slot(0).newLabel));
    EXPECT_TRUE(On(Slot(0).token));
    EXPECT_EQ(Slot(0).tokenText->text, "30");
    EXPECT_EQ(Slot(0).actionText->text, Text("slot_unlocknow"));
    EXPECT_FALSE(On(Slot(1).padlock));
    EXPECT_FALSE(On(Slot(1).newLabel));
    EXPECT_TRUE(On(Slot(1).lightning));
    EXPECT_EQ(Slot(1).timerText->text, "Unlocks in 4h 0m 0s");
    EXPECT_EQ(Slot(1).tokenText->text, "30");
    EXPECT_EQ(Slot(2).phraseText->text, Text("slot_empty"));
    EXPECT_FALSE(Slot(2).button->Interactable());
    EXPECT_FALSE(On(Slot(2).topOverlay));
    EXPECT_EQ(popup->statsText->text, StringTable::Get("bonus_puzzles_stats", 2, 52, 0).value());

    // The countdown ticks with the clock.
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(7200));
    Step(61);
    EXPECT_EQ(Slot(1).timerText->text, "Unlocks in 2h 0m 0s");
    EXPECT_EQ(Slot(1).tokenText->text, "15");

    // The timer ends while the popup is open: slot 1 can be played, slot 0 can be started.
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(7201));
    Step(2);
    EXPECT_TRUE(On(Slot(1).unlocked));
    EXPECT_EQ(Slot(1).actionText->text, Text("slot_playnow"));
    // With the timer of slot 1 over, the one timer is free again, so slot 0 changes from paying at
    // once to starting its own countdown.
    EXPECT_TRUE(On(Slot(0).bottomClock));
    EXPECT_EQ(Slot(0).actionText->text, Text("slot_startunlock"));

    // The next showing has no new label.
    popup->OnButtonClick(UIPopup::CLOSE);
    Settle();
    PopupAssistant::ShowBonusPuzzlesPopup({});
    Settle();
    // Having been shown once is enough to stop a puzzle counting as new. The padlock is still
    // there, so only the label has gone and not the state of the slot.
    EXPECT_FALSE(On(Slot(0).newLabel));
    EXPECT_TRUE(On(Slot(0).padlock));
}

// Leading units that are zero are dropped, but once a larger unit shows, the smaller ones follow
// even at zero: 1 minute is "1m 0s" and 1 hour 5 minutes is "1h 5m 0s". A time already past reads
// "0s" rather than a negative number.
TEST_F(BonusPopupsSceneTest, CountdownText) {
    struct Case {
        engine::TimeSpan left;
        const char* text;
    };
    const Case cases[] = {
        {engine::TimeSpan(0, 59, 30), "59m 30s"}, {engine::TimeSpan(1, 5, 0), "1h 5m 0s"},
        {engine::TimeSpan(0, 1, 1), "1m 1s"},     {engine::TimeSpan(0, 1, 0), "1m 0s"},
        {engine::TimeSpan(0, 0, 50), "50s"},      {engine::TimeSpan::FromSeconds(-5), "0s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIBonusPuzzlesPopup::CountdownText(c.left), c.text) << c.left.ToString();
    // Only English and Italian wrap it in a sentence.
    EXPECT_EQ(UIBonusPuzzlesPopup::TimerText(engine::TimeSpan(0, 0, 50)), "Unlocks in 50s");
    Localisation::Load(engine::SystemLanguage::German);
    EXPECT_EQ(UIBonusPuzzlesPopup::TimerText(engine::TimeSpan(0, 0, 50)), "50s");
    // The language is static and would outlast this test. Any stored preference goes first, so
    // that it can't override the English loaded next.
    engine::KeyValueStore::Instance()->DeleteKey(Localisation::PreferredLanguageKey);
    Localisation::Load(engine::SystemLanguage::English);
}

// Each row: the slots and balance when the player taps a slot, what changes before "OK", and what the
// unlock costs then.
TEST_F(BonusPopupsSceneTest, TheConfirmationChargesThePriceAtOkNeverMoreThanShown) {
    struct Case {
        const char* name;
        std::optional<int> timerSlot;
        double secondsLeft;
        int tokens;
        int slot;
        std::string message;
        double secondsBeforeOk; // the clock moves on while the question is open
        int paid;               // -1: nothing paid, not enough tokens
    };
    // At one token for 480 seconds, 7200 seconds ask for 15; an hour later 3600 / 480 = 7.5 is
    // charged as 8. A slot without the timer costs the full 30, and still does after the other
    // slot's timer ends, though it could then be started for nothing. With 20 seconds left the
    // price is 1, which has its own singular message.
    const Case cases[] = {
        {"too few tokens", 0, 7200, 10, 1, StringTable::Get("bonus_puzzle_spend", 30).value(), 0, -1},
        {"the countdown lowered the price", 0, 7200, 100, 0,
         StringTable::Get("bonus_puzzle_spend", 15).value(), 3600, 8},
        {"the other timer ended: still 30", 0, 10, 100, 1, StringTable::Get("bonus_puzzle_spend", 30).value(),
         20, 30},
        {"a price below 2", 0, 20, 100, 0, Text("bonus_puzzle_spend1"), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so a puzzle bought in one case has to be locked again for the
        // next.
        progress->gameSaveData->unlockedBonusPuzzles.clear();
        // The timer's end is counted from the current clock, so the time that earlier cases added
        // doesn't shorten this one.
        Place({5001, 5002, 0, 0}, c.timerSlot, c.secondsLeft);
        currency->tokens(c.tokens);
        PopupAssistant::ShowBonusPuzzlesPopup({});
        Settle();
        Press(c.slot);
        UIBasicPopup* basic = popups->basicPopup.Get();
        ASSERT_EQ(UIPopup::activePopup.Get(), basic);
        EXPECT_EQ(basic->message, c.message);
        engine::WallClock::Advance(engine::TimeSpan::FromSeconds(c.secondsBeforeOk));
        // Frames between the clock's jump and the tap let the slots notice a timer that has run
        // out while the question is open.
        Step(2);
        basic->OnButtonClick(UIBasicPopup::OK);
        Settle();
        // Place put 5001 in slot 0 and 5002 in slot 1.
        int number = 5001 + c.slot;
        if (c.paid < 0) {
            EXPECT_EQ(currency->tokens(), c.tokens);
            EXPECT_FALSE(progress->IsUnlockedPuzzle(number));
            // The shop message takes the place of the question, and has to be closed before the
            // slots can return.
            ASSERT_EQ(UIPopup::activePopup.Get(), popups->notEnoughCurrencyPopup.Get());
            popups->notEnoughCurrencyPopup->OnButtonClick(UIPopup::CLOSE);
            Settle();
        } else {
            EXPECT_EQ(currency->tokens(), c.tokens - c.paid);
            EXPECT_TRUE(progress->IsUnlockedPuzzle(number));
            EXPECT_EQ(bonus->GetSlotState(c.slot), State::PlayNow);
        }
        // Either way the slots come back.
        EXPECT_EQ(UIPopup::activePopup.Get(), popup);
        // Leaves no popup open, so the next case opens the slots from the same starting point.
        popup->OnButtonClick(UIPopup::CLOSE);
        Settle();
    }
}

TEST_F(BonusPopupsSceneTest, CancelLeavesTheSlotAsItWas) {
    // The timer is on the slot that gets pressed, so the question is about skipping its last 100
    // seconds. After the cancel it must still be counting, with the balance untouched.
    Place({5001, 5002, 0, 0}, 1, 100);
    int tokens = currency->tokens();
    PopupAssistant::ShowBonusPuzzlesPopup({});
    Settle();
    Press(1);
    popups->basicPopup->OnButtonClick(UIBasicPopup::CANCEL);
    Settle();
    EXPECT_EQ(UIPopup::activePopup.Get(), popup);
    EXPECT_EQ(bonus->GetSlotState(1), State::Timer);
    EXPECT_EQ(currency->tokens(), tokens);
}

} // namespace
