/*
 * Draws the debug pages of the currency, progress and sale managers off-screen and checks which
 * buttons are enabled and what a press changes. No control panel takes part: Show registers a
 * page's Draw with the GUI, and each later frame draws it again from the manager's current state.
 * Button captions contain the number typed in the page's field, so a test sets debugText and then
 * looks for the caption that should follow. The fixture fixes the clock, owns the world and keeps
 * one page registered at a time.
 */
#include "game/puzzle/ProgressWorld.h"
#include "game/support/GuiPress.h"

#include "game/LogCapture.h"

#include "economy/Sale.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIMap2.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"

#include <gtest/gtest.h>

namespace {

class ManagerPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::SetLocalNow(engine::DateTime(2026, 3, 1, 12, 0, 0), engine::TimeSpan());
        w.Build();
        w.Start();
    }
    void TearDown() override {
        // The registered function holds a bare pointer to the page, so it has to go before the
        // world that owns the page does.
        if (token) engine::Gui::RemoveDrawer(token);
        engine::WallClock::UseSystemClock();
    }
    void Show(IControlPanelDrawer* page) {
        // Removes the previous page first; two pages drawn together would mix their buttons in one
        // set of items.
        if (token) engine::Gui::RemoveDrawer(token);
        page->Init();
        token = engine::Gui::AddDrawer([page] { page->Draw(engine::Rect(0, 0, 800, 1000)); });
        gui.Frame(1.0f / 60);
    }
    // Draws a frame before looking, so the result reflects changes made since the last one. Use
    // the pointer before the next call.
    const engine::GuiItem* Button(std::string_view text) {
        gui.Frame(1.0f / 60);
        return gui.Find(text, engine::GuiItem::Kind::Button);
    }
    // A missing button is reported as a failure, so expecting false cannot pass merely because the
    // caption was wrong or the button was not drawn.
    bool Enabled(std::string_view text) {
        const engine::GuiItem* item = Button(text);
        EXPECT_NE(item, nullptr) << text;
        return item && item->enabled;
    }
    // The classic or the split-word map view, shown or hidden.
    template <class View> View* AddView(bool shown) {
        auto* view = w.world->Add<View>(shown ? "Shown" : "Hidden");
        view->gameObject()->SetActive(shown);
        w.world->Frames(1);
        return view;
    }

    ProgressWorld w;
    engine::GuiContext gui{800, 1000};
    engine::GuiDrawerToken token{};
    LogCapture log;
};

TEST_F(ManagerPagesTest, CurrencyButtonsTakeOnlyAmountsThatMakeSense) {
    struct Case {
        const char* text;
        int balance;
        bool set, increase, decrease;
    };
    // The balances 4 and 5 lie on either side of the amount 5: with 4 a decrease by 5 is refused,
    // with 5 it is allowed and would leave 0.
    const Case cases[] = {
        {"abc", 4, false, false, false}, {"abc", 5, false, false, false}, // shown as 0
        {"0", 4, true, false, false},    {"0", 5, true, false, false},
        {"5", 4, true, true, false},     {"5", 5, true, true, true},     // the balance covers it exactly
        {"-5", 4, false, false, false},  {"-5", 5, false, false, false}, // would add
    };
    Currency& c = *w.currency;
    Show(&c);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.text) + " against " + std::to_string(k.balance));
        c.coins(k.balance);
        c.tokens(k.balance);
        c.debugText = k.text;
        // Text that is no number is shown as 0 in the captions, yet Set stays disabled for it,
        // while a typed 0 may be set.
        std::string n = std::string(k.text) == "abc" ? "0" : k.text;
        EXPECT_EQ(Enabled("Set coins to " + n), k.set);
        EXPECT_EQ(Enabled("Set tokens to " + n), k.set);
        EXPECT_EQ(Enabled("Increase coins by " + n), k.increase);
        EXPECT_EQ(Enabled("Decrease coins by " + n), k.decrease);
        EXPECT_EQ(Enabled("Decrease tokens by " + n), k.decrease);
    }
    c.debugText = "5";
    c.coins(5);
    PressGuiControl(gui, "Decrease coins by 5");
    EXPECT_EQ(c.coins(), 0);
    PressGuiControl(gui, "Loads of coins");
    EXPECT_EQ(c.coins(), 9999999);
    PressGuiControl(gui, "Loads of tokens");
    EXPECT_EQ(c.tokens(), 9999);
    // The new amounts reach the store during a world frame, not at the press.
    w.world->Frames(1);
    EXPECT_NE(w.Stored("Currency.5").find("\"coins\":9999999"), std::string::npos);
}

TEST_F(ManagerPagesTest, ProgressPuzzleButtonsWorkOnTheShownMapsCurrentChapterOnly) {
    Progress& p = *w.progress;
    Show(&p);
    // No map shows: nothing to complete or clear, and the chapter jumps cover both maps.
    p.debugText = "3";
    EXPECT_FALSE(Enabled("Complete puzzle #3"));
    EXPECT_FALSE(Enabled("Clear puzzle #3"));
    // With no map showing, the jumps run on as far as chapter 74; the classic map alone stops at
    // 03.
    EXPECT_NE(Button("74"), nullptr);

    AddView<UIMap>(true);
    EXPECT_EQ(Button("04"), nullptr); // two chapters: jumps to 01, 02 and 03 (all done)
    EXPECT_NE(Button("03"), nullptr);
    EXPECT_TRUE(Enabled("Complete puzzle #3"));
    EXPECT_FALSE(Enabled("Clear puzzle #3"));
    // Completing and clearing are opposites: at any time only the one that would change the
    // puzzle's state is enabled.
    PressGuiControl(gui, "Complete puzzle #3");
    EXPECT_TRUE(p.IsCompletedPuzzle(3));
    EXPECT_FALSE(Enabled("Complete puzzle #3"));
    EXPECT_TRUE(Enabled("Clear puzzle #3"));
    PressGuiControl(gui, "Clear puzzle #3");
    EXPECT_FALSE(p.IsCompletedPuzzle(3));

    // Puzzle 20 lies in chapter 2, not the current one; 0 and text are no puzzle at all.
    for (const char* text : {"20", "0", "-1", "x"}) {
        p.debugText = text;
        std::string n = std::string(text) == "x" ? "0" : text;
        EXPECT_FALSE(Enabled("Complete puzzle #" + n)) << text;
        EXPECT_FALSE(Enabled("Clear puzzle #" + n)) << text;
    }

    // Chapter shortcuts: one puzzle, then all but the boss, which is then the only one open.
    PressGuiControl(gui, "Complete 1 puzzle\nexcept boss");
    EXPECT_TRUE(p.IsCompletedPuzzle(1));
    PressGuiControl(gui, "Complete current chapter\nexcept boss");
    EXPECT_TRUE(p.IsCompletedChapterExceptBoss(1));
    // Puzzle 16 is the boss of chapter 1 and opens once the 15 before it are done.
    EXPECT_TRUE(p.IsUnlockedPuzzle(16));
    EXPECT_FALSE(Enabled("Complete 1 puzzle\nexcept boss"));
    EXPECT_FALSE(Enabled("Complete current chapter\nexcept boss"));
    PressGuiControl(gui, "Clear 1 completed puzzle");
    // One of the 15 completed puzzles is cleared, leaving 14, and the boss locks again because it
    // needs them all.
    EXPECT_EQ(p.GetNumCompletedPuzzles(), 14);
    EXPECT_FALSE(p.IsUnlockedPuzzle(16));

    // A jump past the map's last chapter stops at "every chapter done".
    p.Debug_GotoChapter(9);
    // The map has two chapters, so 3 is the value that stands for having finished both.
    EXPECT_EQ(p.GetCurrentChapter(), 3);
    EXPECT_TRUE(p.AreAllChaptersComplete());
    PressGuiControl(gui, "01");
    EXPECT_EQ(p.GetCurrentChapter(), 1);
    // A jump to a chapter also clears what lies ahead: going to 01 leaves no puzzle complete.
    EXPECT_EQ(p.GetNumCompletedPuzzles(), 0);

    // Bonus bits below 1 are ignored.
    p.debugBitText = "0";
    EXPECT_FALSE(Enabled("Set bit 0"));
    // Called directly, past the disabled button, because the method has to refuse such bits by
    // itself.
    p.DebugSetCompletedBonusBit(0, true);
    p.DebugSetCompletedBonusBit(-3, true);
    EXPECT_EQ(p.GetNumCompletedBonusPuzzles(), 0);
}

TEST_F(ManagerPagesTest, ProgressOnTheSplitWordMapLeavesTheClassicModeAlone) {
    Progress& p = *w.progress;
    // Both views exist here and only one is active, which shows that the page goes by the map on
    // show, not by which views exist.
    AddView<UIMap>(false);
    AddView<UIMap2>(true);
    Show(&p);
    EXPECT_NE(Button("74"), nullptr);
    EXPECT_FALSE(Enabled("Complete current chapter\nexcept boss"));
    int first = *Map2::GetPuzzleNumberForChapterAndIndex(1, 0); // chapter 1 interleaves: 1, 47, ...
    int second = *Map2::GetPuzzleNumberForChapterAndIndex(1, 1);
    // Completes the chapter's second puzzle, 47, first. The shortcut pressed later must then pick
    // the first one still open, 1, and not simply carry on after the last completed.
    p.debugText = std::to_string(second);
    PressGuiControl(gui, "Complete puzzle #" + std::to_string(second));
    EXPECT_TRUE(p.IsCompletedPuzzleSH(second));
    // The two modes keep separate records: the same number is complete in one and untouched in the
    // other.
    EXPECT_FALSE(p.IsCompletedPuzzle(second));
    PressGuiControl(gui, "Complete 1 puzzle\nexcept boss");
    EXPECT_TRUE(p.IsCompletedPuzzleSH(first));
    EXPECT_EQ(p.GetNumCompletedPuzzles(), 0);
    p.debugText = "2"; // a classic chapter-1 puzzle, but not one of this split-word chapter
    EXPECT_FALSE(Enabled("Complete puzzle #2"));
}

TEST_F(ManagerPagesTest, SaleEndsWhenTheTesterSays) {
    auto* sale = w.world->Add<Sale>("Sale");
    w.world->Frames(1);
    Show(sale);
    EXPECT_FALSE(Sale::isOn());
    // With no sale running there is nothing to end, so the button is drawn but disabled until
    // Begin.
    EXPECT_FALSE(Enabled("End in 10 seconds"));
    PressGuiControl(gui, "Begin");
    EXPECT_TRUE(Sale::isOn());
    PressGuiControl(gui, "End in 10 seconds");
    // An exact comparison works because the clock is fixed and both sides take their time from it.
    EXPECT_EQ(sale->gameSaveData->endTime, engine::DateTime::Now().AddSeconds(10));
    // The sale's data is written during a world frame, so its key is looked for only after one.
    w.world->Frames(1);
    EXPECT_TRUE(w.store->HasKey("GameSave.Sale"));
    PressGuiControl(gui, "End");
    EXPECT_FALSE(Sale::isOn());
}

} // namespace
