/*
 * Opens the crossword screen at a chosen tutorial step and checks what that step allows: which
 * word a tap selects, how the other squares look, and which hint buttons show and what they cost.
 * Begin sets the tutorial up and opens the screen; the tests then act on the grid or the screen
 * and compare the result with the step.
 */
#include "game/puzzle/CrosswordFixture.h"

#include "foundation/text/StringTable.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIWordGridCell.h"

#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

// The crossword screen under the tutorial, on the fixture's small puzzle (word 1 is ARM, which English
// players take at steps 9 and 10).
class TutorialCrosswordTest : public CrosswordFixture {
protected:
    void Begin(Tutorial::Step step) {
        Build();
        tutorial = engine::GameObject::Create("Tutorial")->AddComponent<Tutorial>();
        Step();
        Tutorial::isOn = true;
        // Set before Open, so the screen opens with this step already in force.
        tutorial->currentStep = step;
        Open();
    }
    void TearDown() override {
        // The flag is static and would leave the tutorial on for later tests.
        Tutorial::isOn = false;
        CrosswordFixture::TearDown();
    }
    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialCrosswordTest, ATapOnAnyWordTakesTheTaughtWordAndDimsTheOthers) {
    Begin(Tutorial::Step::SelectWord5);
    TapSquare(4, 0); // a square of DOG
    EXPECT_EQ(grid->currentWordIndex, 1);
    Step();
    EXPECT_FLOAT_EQ(Square(4, 1)->image->color.a, 0.1f) << "DOG is dimmed";
    EXPECT_FALSE(Square(4, 1)->button->Interactable());
    EXPECT_FLOAT_EQ(Square(1, 1)->image->color.a, 1.0f) << "ARM stays bright";
    StepSeconds(0.6);
    EXPECT_EQ(tutorial->step(), Tutorial::Step::CompleteWord5);
}

TEST_F(TutorialCrosswordTest, HintButtonsShowAndChargeAsTheStepSays) {
    Begin(Tutorial::Step::CompleteWord3); // the bin is taught, free; the add hint waits
    engine::GameObject::Create("StringTable")->AddComponent<StringTable>()->Init("english");
    screen->ChangeWord(2);
    EXPECT_FALSE(addButton->IsVisible());
    EXPECT_TRUE(binButton->IsVisible());
    int coins = Coins();
    screen->OnBinButtonButtonClick();
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(addButton->IsVisible()) << "a used hint doesn't bring the other one in";
    // Without this check, two missing texts could compare as equal below.
    ASSERT_TRUE(StringTable::Get("tutorial_step_4"));
    EXPECT_EQ(tutorial->GetTextForCurrentStep(), StringTable::Get("tutorial_step_4"))
        << "the panel no longer asks for the bin once it is used";

    tutorial->currentStep = Tutorial::Step::CompletePuzzle; // both shown, both paid again
    screen->ChangeWord(0);
    EXPECT_TRUE(addButton->IsVisible());
    EXPECT_TRUE(binButton->IsVisible());
    screen->OnAddButtonButtonClick();
    // The bin hint was free, so the coins noted before it still hold and only the add hint's price
    // may be gone.
    EXPECT_EQ(Coins(), coins - economy->GetAddCost());
}

} // namespace
} // namespace crossword
