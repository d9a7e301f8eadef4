/*
 * Follows a tap on a split-word puzzle from the home screen through the puzzle popup to what comes
 * of the answer: the puzzle opens, another popup shows, or nothing happens. Most tests are one
 * RoadCase passed to Run(), which sets the tokens relative to the puzzle's price, gives the
 * answer, and then checks balance, unlock, loaded puzzle and visible screen. The last two leave
 * Run() aside, for the return from a finished video and for a puzzle the set does not have.
 */
#include "SplitWordFixture.h"

#include "ads/AdWrapper.h"
#include "ads/VideoAdsThrottle.h"
#include "economy/UIWatchVideoToPlayPopup.h"
#include "game/support/TestAdverts.h"
#include "puzzle/UIPuzzlePopup.h"

#include <optional>

namespace {

// One answer to the split-word puzzle popup for puzzle 185 (chapter 1).
struct RoadCase {
    int result;
    int tokensShort; // tokens in hand below the price
    bool videoReady;
    bool opens;
    bool paid;
    const char* popup; // what shows instead: "notEnough", "video", ""
};

class SplitWordRoadTest : public SplitWordFixture {
protected:
    UIWatchVideoToPlayPopup* videoPopup = nullptr;

    void Run(const RoadCase& c);

    // The base builds the screens and the other popups first; the video popup is then added to the
    // finished set.
    void MakePopups() override {
        SplitWordFixture::MakePopups();
        videoPopup = MakeLaidOut<UIWatchVideoToPlayPopup>("WatchVideoToPlayPopup");
        popups->watchVideoToPlayPopup = videoPopup;
        Manager<VideoAdsThrottle>("VideoAdsThrottle");
    }
};

void SplitWordRoadTest::Run(const RoadCase& c) {
    const int cost = Economy::GetPuzzleTokenCostSH(185).value();
    // A rewarded video the desktop's adverts can play, or no adverts at all.
    std::optional<TestAdverts> adverts;
    if (c.videoReady) {
        // Adverts are created before the world is built and pumped until ready after it, so that a
        // video is available by the time the popup is answered.
        adverts.emplace(player);
        adverts->CloseOnCommand();
    }
    // Tokens in hand are the price less the shortfall. Paying takes exactly the price, so a paid
    // case ends at 0 and an unpaid one keeps what it had.
    BuildOpen(500, cost - c.tokensShort);
    if (adverts) {
        ASSERT_TRUE(adverts->RunUntilReady([this] { Step(); }));
    }
    home->OnPuzzleButtonClickSH(1, 185);
    StepSeconds(0.3);
    ASSERT_EQ(Active(), puzzlePopup);
    EXPECT_TRUE(puzzlePopup->shardplay);
    Answer(puzzlePopup, c.result);
    EXPECT_EQ(currency->tokens(), c.paid ? 0 : cost - c.tokensShort);
    EXPECT_EQ(progress->IsUnlockedPuzzleSH(185), c.paid);
    EXPECT_EQ(play->Puzzle != nullptr && play->Puzzle->number == 185, c.opens);
    EXPECT_EQ(play->replaying, c.result == UIPuzzlePopup::REPLAY);
    StepSeconds(0.6);
    EXPECT_EQ(screen2->visible(), c.opens);
    std::string shown = Active() == notEnoughPopup ? "notEnough" : Active() == videoPopup ? "video" : "";
    EXPECT_EQ(shown, c.popup);
}

TEST_F(SplitWordRoadTest, ReplayOpensThePuzzleFreshAndFree) {
    Run({UIPuzzlePopup::REPLAY, 3, false, true, false, ""});
}

TEST_F(SplitWordRoadTest, EnoughTokensPayAndOpen) {
    Run({UIPuzzlePopup::PLAY, 0, false, true, true, ""});
}

TEST_F(SplitWordRoadTest, ShortOfTokensTheNotEnoughPopup) {
    Run({UIPuzzlePopup::PLAY, 1, false, false, false, "notEnough"});
}

// The same one-token gap as in the test before; the ready video alone turns the "not enough" popup
// into the offer.
TEST_F(SplitWordRoadTest, ShortByWhatAVideoPaysTheVideoOffer) {
    Run({UIPuzzlePopup::PLAY, 1, true, false, false, "video"});
}

TEST_F(SplitWordRoadTest, CloseDoesNothing) {
    Run({0, 0, false, false, false, ""});
}

TEST_F(SplitWordRoadTest, APaidVideoOpensThePuzzleAndTakesItsPrice) {
    const int cost = Economy::GetPuzzleTokenCostSH(185).value();
    BuildOpen(500, cost + 2); // the video has paid its tokens
    // The result is passed in directly, with the video's tokens already in the balance: cost + 2
    // less the price leaves 2.
    home->OnWatchVideoToPlayResultSH(185, cost, PopupAssistant::WatchVideoToPlayPopupResult::VideoCompleted);
    EXPECT_TRUE(progress->IsUnlockedPuzzleSH(185));
    EXPECT_EQ(currency->tokens(), 2);
    StepSeconds(0.6);
    EXPECT_TRUE(screen2->visible());
    EXPECT_EQ(play->Puzzle->number, 185);
}

TEST_F(SplitWordRoadTest, AMissingPuzzleIsToldBeforeAnythingIsCharged) {
    BuildOpen(500, 20);
    // 231 belongs to chapter 1 but is not in the small set. Its popup still opens, and the message
    // comes on PLAY, with all 20 tokens kept.
    home->OnPuzzleButtonClickSH(1, 231);
    StepSeconds(0.3);
    Answer(puzzlePopup, UIPuzzlePopup::PLAY);
    EXPECT_EQ(currency->tokens(), 20);
    EXPECT_FALSE(progress->IsUnlockedPuzzleSH(231));
    EXPECT_EQ(Active(), basicPopup);
    EXPECT_EQ(basicPopup->message, StringTable::Get("sh_puzzle_unavailable").value());
}

} // namespace
