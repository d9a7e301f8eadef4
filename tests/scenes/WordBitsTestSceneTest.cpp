// The split-word prototype in its development scene: a catalogue position lays its pieces out as buttons,
// and tapping a word's pieces in order solves it and shows it in a solved-word slot.
#include "game/support/World.h"

#include "devtools/wbt/WordBitsTest.h"
#include "scenes/WordBitsTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(WordBitsTestSceneTest, PiecesBecomeButtonsAndASolvedWordTakesASlot) {
    auto previous = engine::Folders::AssetsPath();
    engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
    engine::Resources::ClearCache();
    {
        // The inner scope destroys the world while the assets folder is still the one it loaded
        // from; the old path and an empty cache come back only afterwards.
        World world;
        scenes::RegisterWordBitsTestScene();
        engine::SceneManager::LoadScene(scenes::WordBitsTestSceneName, true);
        world.Frames(3);
        auto* test = engine::FindObjectOfType<WBT::WordBitsTest>();
        ASSERT_NE(test, nullptr);
        // The position counts from zero while the label counts from one, so 4 is shown as "#5".
        test->ShowPuzzle(4);
        world.Frames(1);
        ASSERT_GT(test->numWords, 0);
        EXPECT_EQ(test->puzzleNumberText->text, "#5");
        std::vector<engine::Button*> buttons;
        for (std::size_t i = 0; i < test->allBits.size(); ++i) {
            // Buttons are named by their index in allBits, "Bit0", "Bit1" and so on. The vector
            // keeps that order, so a bit index also finds its button.
            engine::GameObject* b = test->gridLayoutGroup->gameObject()->Find("Bit" + std::to_string(i));
            ASSERT_NE(b, nullptr) << i;
            EXPECT_EQ(b->GetComponentInChildren<engine::Text>(true)->text, test->allBits[i].letters);
            buttons.push_back(b->GetComponent<engine::Button>());
        }
        // A word's bits are indices into allBits, listed in the order that spells the word.
        for (int bit : test->words[0].bits)
            buttons[static_cast<std::size_t>(bit)]->Click();
        EXPECT_TRUE(test->words[0].completed);
        EXPECT_EQ(test->numCorrectWords, 1);
        world.Frames(90);
        int shown = 0;
        // The slots are siblings of correctWord, and unused ones are inactive. Counting the active
        // ones shows that one solved word fills exactly one slot.
        for (engine::GameObject* slot : test->correctWord->gameObject()->Parent()->Children())
            if (slot->ActiveSelf()) {
                ++shown;
                EXPECT_EQ(slot->GetComponent<engine::Text>()->text, test->words[0].letters);
            }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(test->info->text, "1/" + std::to_string(test->numWords) + "\ncompleted");
    }
    engine::Folders::SetAssetsPath(previous);
    engine::Resources::ClearCache();
}

} // namespace
