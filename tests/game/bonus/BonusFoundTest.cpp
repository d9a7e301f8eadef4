// Word 1 of a carrier finds its bonus puzzle on the crossword screen, and the found overlay (from its
// template) plays once with its 25-coin gift.
#include "game/puzzle/CrosswordFixture.h"

#include "online/FacebookConnect.h"
#include "puzzle/BonusPuzzles.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIBonusPuzzleFound.h"
#include "ui/GameComponents.h"

#include "engine/ui/ObjectTemplate.h"

#include <gtest/gtest.h>

namespace {

// Adds the bonus puzzles and the found overlay to the crossword screen, so that solving a word by
// typing is what triggers the find. The tests watch the result through the bonus component, the
// coin balance and the pending coins.
class BonusFoundTest : public crossword::CrosswordFixture {
protected:
    BonusPuzzles* bonus = nullptr;
    UIBonusPuzzleFound* overlay = nullptr;

    void SetUp() override {
        crossword::CrosswordFixture::SetUp();
        // Assets and component registration come first, because the overlay is built from a
        // template further down.
        UseShippedAssets();
        GameComponents::Register();
        bonus = engine::GameObject::Create("BonusPuzzles")->AddComponent<BonusPuzzles>();
        Build();
        // Puzzle 3 carries 5001.
        auto table = std::make_shared<BonusPuzzleInfoCollectionAsset>();
        // A one-row table of the test's own, so the puzzle the fixture opens is the sole carrier.
        table->collection.list = {{"", 5001, kPuzzle}};
        bonus->SetTable(table);
        engine::GameObject* found = engine::ObjectTemplate::Instantiate("Bonus/BonusPuzzleFound", root);
        ASSERT_NE(found, nullptr);
        overlay = found->GetComponent<UIBonusPuzzleFound>();
        bonus->uiBonusPuzzleFound = engine::Ref<UIBonusPuzzleFound>(overlay);
        Step(2);
    }
    void TearDown() override {
        // The flag is static and would outlive a test that stopped early on a failed assertion,
        // switching finds off in the tests after it.
        Tutorial::isOn = false;
        crossword::CrosswordFixture::TearDown();
    }
    // Word 1; its A is already there once CAT is solved.
    void SolveArm(const std::u16string& letters = u"ARM") {
        // With CAT solved the A is already filled, so RM is enough; on an untouched grid all of
        // ARM has to be typed.
        TapSquare(0, 1);
        Type(letters);
        Step();
    }
};

TEST_F(BonusFoundTest, WordOneFindsTheBonusPuzzleOnceAndTheOverlayPaysItsGift) {
    Open();
    TapSquare(0, 0);
    Type(u"CAT");
    Step(2);
    EXPECT_FALSE(bonus->HasFoundBonusPuzzle(5001)) << "word 0 finds nothing";
    EXPECT_FALSE(bonus->IsShowingBonusPuzzleFound());

    SolveArm(u"RM");
    EXPECT_TRUE(bonus->HasFoundBonusPuzzle(5001));
    Step();
    EXPECT_TRUE(bonus->IsShowingBonusPuzzleFound()) << "a frame after the word";
    StepSeconds(2);
    int coins = Coins(); // the words' coins are in by now
    auto pending = [&] {
        int sum = 0;
        // Sums the amounts under all ids, so the check doesn't depend on which id the gift is held
        // under.
        for (const auto& [id, amount] : currency->gameSaveData->pendingCoins)
            sum += amount;
        return sum;
    };
    // The gift is owed from the moment its coins start to fly: a quit before they land keeps it.
    for (int frame = 0; frame < 600 && Coins() + pending() == coins; ++frame)
        Step();
    // The loop above stops at the first frame on which balance plus pending has grown, or after
    // 600 frames. At that point the whole gift must be pending and the balance unchanged.
    EXPECT_EQ(pending(), UIBonusPuzzleFound::CoinGift);
    EXPECT_EQ(Coins(), coins);
    StepSeconds(1);
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(overlay->phraseText->text, "fixture"); // the bonus record's phrase
    EXPECT_EQ(Coins(), coins + UIBonusPuzzleFound::CoinGift);
    EXPECT_TRUE(bonus->IsShowingBonusPuzzleFound());
    StepSeconds(4.5);
    EXPECT_FALSE(bonus->IsShowingBonusPuzzleFound()) << "about 11.25 s in all";
    // Checked again after the overlay has closed, to show that closing doesn't pay a second time.
    EXPECT_EQ(Coins(), coins + UIBonusPuzzleFound::CoinGift);
}

TEST_F(BonusFoundTest, NothingIsFoundInATutorialAReplayOrTwice) {
    struct Case {
        const char* name;
        bool tutorial;
        bool replay;
        bool foundBefore;
    };
    const Case cases[] = {{"tutorial", true, false, false},
                          {"replay", false, true, false},
                          {"found before", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the found flag both ways, so a row doesn't inherit it from the one before.
        bonus->Debug_SetFound(5001, c.foundBefore);
        Tutorial::isOn = c.tutorial;
        Open(kPuzzle, c.replay);
        // The counter is static and runs on between tests, so only the difference from this
        // snapshot means anything.
        int flagged = FacebookConnect::progressUpdates;
        SolveArm();
        Step(2);
        EXPECT_EQ(bonus->HasFoundBonusPuzzle(5001), c.foundBefore);
        EXPECT_FALSE(bonus->IsShowingBonusPuzzleFound());
        EXPECT_EQ(FacebookConnect::progressUpdates, flagged);
        Tutorial::isOn = false;
        // Clears the solved word, so the next row can solve it again.
        progress->DebugClearPuzzle(kPuzzle);
    }
}

TEST_F(BonusFoundTest, LeavingTheScreenEndsTheOverlay) {
    Open();
    SolveArm();
    StepSeconds(3);
    ASSERT_TRUE(bonus->IsShowingBonusPuzzleFound());
    overlay->gameObject()->SetActive(false); // the crossword screen hides
    // A frame passes while the overlay is inactive, and switching it back on must not resume it.
    Step();
    overlay->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(bonus->IsShowingBonusPuzzleFound());
    EXPECT_FALSE(overlay->canvasGroup->gameObject()->ActiveSelf());
}

} // namespace
