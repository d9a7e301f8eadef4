/*
 * Opens the puzzle popup for puzzles in different saved states and compares each visible part with
 * a table. MakePopups creates the parts and hangs them on the popup's fields. A test then stores
 * progress where it needs some, calls Build, sets the chapter and puzzle numbers and calls Show.
 * The expected labels come from the same string table the game uses, so a changed wording does not
 * break the checks, while a wrong string id does.
 */
#include "FlowFixture.h"

#include "puzzle/UIPuzzlePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

class PuzzlePopupTest : public FlowFixture {
protected:
    UIPuzzlePopup* popup = nullptr;

    // The popup's parts, as the scene wires them.
    void MakePopups() override {
        popup = MakeLaidOut<UIPuzzlePopup>("PuzzlePopup");
        popups->puzzlePopup = popup;
        // MakeLaidOut must have given the popup a Body with a Content child, because all the parts
        // below hang under it.
        engine::GameObject* content = popup->gameObject()->Find("Body")->Find("Content");
        auto text = [&](const char* name, engine::GameObject* parent) {
            return MakeRect(name, parent)->gameObject()->AddComponent<engine::Text>();
        };
        auto* banner = MakeRect("Banner", content);
        popup->infoTextBannerImage = banner->gameObject()->AddComponent<engine::Image>();
        popup->bannerSpriteNormal = engine::Sprite("banner_normal");
        popup->bannerSpriteBoss = engine::Sprite("banner_boss");
        popup->infoText = text("Info", banner->gameObject());
        popup->clueImage = MakeRect("Clue", content)->gameObject()->AddComponent<engine::RawImage>();
        auto* play = MakePanel("Play", content);
        popup->playButton = play->gameObject()->AddComponent<engine::Button>();
        popup->playButtonText = text("Label", play->gameObject());
        auto* token = MakePanel("Token", content);
        // The Image is fetched here, not added, so MakePanel has to have put one on the object
        // already.
        popup->tokenImage = token->gameObject()->GetComponent<engine::Image>();
        popup->tokenText = text("Price", token->gameObject());
        popup->costText = text("Cost", content);
        popup->videoButton = MakePanel("Video", content)->gameObject()->AddComponent<engine::Button>();
        auto* finished = MakeRect("Finished", content);
        popup->gridLayoutGroup = finished->gameObject();
        // The view button sits under Finished. Hiding the group therefore hides it on screen
        // without touching its own active flag.
        popup->viewButton = MakePanel("View", finished->gameObject())->gameObject();
    }

    // Reads the object's own flag and ignores its parents, so a part counts as on even inside a
    // hidden group.
    static bool On(engine::Component* c) { return c->gameObject()->ActiveSelf(); }
    static std::string Say(const char* id, int n) { return StringTable::Get(id, n).value(); }
    static std::string Say(const char* id) { return StringTable::Get(id).value(); }

    void ShowPuzzle(int number) {
        // The numbers must be in place before Show. Taking the chapter from the map keeps the pair
        // consistent, for instance for puzzle 16.
        popup->chapterNumber = map->GetChapterNumberForPuzzleNumber(number);
        popup->puzzleNumber = number;
        popup->shardplay = false;
        popup->Show();
    }
};

TEST_F(PuzzlePopupTest, ShowsStateAndPriceByTheOneRule) {
    // Chapter 1: 1 done, 2 started (5 of 6 solved), 3 started (2 of 6), 4 costs 1, 5 costs 3, 6 free,
    // 7 unlocked, 16 the boss.
    Stored(Progress::GameSaveKey, "{\"currentChapter\":1,\"completedPuzzles\":[1],\"unlockedPuzzles\":[3,7],"
                                  "\"puzzles\":{\"2\":{\"c\":[0,1,2,3,4]},\"3\":{\"c\":[0,1]}}}");
    // Puzzles 2, 3 and 7 are priced at 2, yet the table expects no price for them: 3 and 7 are
    // listed as unlocked, and for 2 the saved words alone are enough. The boss is priced at 4 and
    // is expected to show no price either.
    Build(ChaptersMap({1, 2}), Prices({{2, 2}, {3, 2}, {4, 1}, {5, 3}, {6, 0}, {7, 2}, {16, 4}}));
    struct Case {
        int puzzle;
        std::string info;
        bool play;
        std::string playLabel;
        int price; // 0: no price shown
        bool finishedButtons;
        bool boss;
    };
    // The remaining count is the word total less the saved words. Puzzle 3 has 2 of 6, which
    // leaves 4. Puzzle 2 has 5 of 6, and the single word left uses a string of its own instead of
    // the counted one.
    const std::vector<Case> cases = {
        {1, Say("x_words", 6), false, "", 0, true, false},
        {2, Say("one_word_remaining"), true, Say("resume"), 0, false, false},
        {3, Say("x_words_remaining", 4), true, Say("resume"), 0, false, false},
        {4, Say("x_words", 6), true, Say("play"), 1, false, false},
        {5, Say("x_words", 6), true, Say("play"), 3, false, false},
        {6, Say("x_words", 6), true, Say("play"), 0, false, false},
        {7, Say("x_words", 6), true, Say("play"), 0, false, false},
        {16, Say("x_words", 6), true, Say("play"), 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.puzzle);
        ShowPuzzle(c.puzzle);
        EXPECT_EQ(popup->infoText->text, c.info);
        EXPECT_EQ(On(popup->playButton.Get()), c.play);
        if (c.play) {
            EXPECT_EQ(popup->playButtonText->text, c.playLabel);
        }
        EXPECT_EQ(popup->gridLayoutGroup->ActiveSelf(), c.finishedButtons);
        EXPECT_EQ(On(popup->tokenImage.Get()), c.price > 0);
        // A price of 0 stands both for a free puzzle and for one already opened, so the price
        // column cannot tell 6 from 7. Only 6 shows a cost text.
        const bool free = c.puzzle == 6; // free and not yet opened: it says so where the price would be
        EXPECT_EQ(On(popup->costText.Get()), c.price > 0 || free);
        if (free) {
            EXPECT_EQ(popup->costText->text, Say("free"));
        }
        if (c.price > 0) {
            EXPECT_EQ(popup->tokenText->text, std::to_string(c.price));
            // One token has its own singular string (puzzle 4), and larger prices fill the number
            // into the plural one (puzzle 5 with 3).
            EXPECT_EQ(popup->costText->text,
                      c.price == 1 ? Say("one_token_to_play") : Say("x_tokens_to_play", c.price));
        }
        EXPECT_EQ(popup->infoTextBannerImage->sprite.name, c.boss ? "banner_boss" : "banner_normal");
        EXPECT_FALSE(On(popup->videoButton.Get())); // no video to offer here
        // Holds for unfinished puzzles too, as only the group around the button is switched.
        EXPECT_TRUE(popup->viewButton->ActiveSelf());
        // What the play handler takes is what the popup showed.
        EXPECT_EQ(UIPuzzlePopup::TokenCostToPlay(c.puzzle, false), c.price);
        // All cases share one popup, so time passes before Hide and again after it, and the next
        // case does not open it halfway through closing.
        StepSeconds(0.3);
        popup->Hide();
        StepSeconds(0.3);
    }
}

TEST_F(PuzzlePopupTest, NumbersBelowOneShowThePopupUnfilled) {
    Build();
    // A marker text: if Show filled in the popup, this would be overwritten.
    popup->infoText->text = "untouched";
    // A chapter of 0 is enough to skip the filling, even though puzzle number 3 is valid by
    // itself.
    popup->chapterNumber = 0;
    popup->puzzleNumber = 3;
    popup->Show();
    EXPECT_EQ(popup->infoText->text, "untouched");
    // The popup still opens and becomes the active one; only its contents are left alone.
    EXPECT_EQ(UIPopup::activePopup.Get(), popup);
}

} // namespace
