// The split-word video offer over the game's own split-word map: a player past the classic map, one
// puzzle into split-word chapter 15 with no tokens, takes the offer and watches the video; the map shows
// the puzzle open at once, without its price.
#include "SplitWordFixture.h"

#include "ads/SHOfferVideoToUnlock.h"
#include "foundation/text/Localisation.h"
#include "game/support/TestAdverts.h"
#include "puzzle/UIMap2Chapter.h"
#include "puzzle/UIMap2PuzzleButton.h"

#include <optional>

namespace {

class SplitWordVideoOfferTest : public SplitWordFixture {
protected:
    void TearDown() override {
        Localisation::Load(engine::SystemLanguage::English);
        SplitWordFixture::TearDown();
    }
    UIMap2PuzzleButton* Button(int puzzle) const {
        UIMap2Chapter* chapter = map2->FindChapter(15);
        return chapter ? chapter->FindButton(puzzle) : nullptr;
    }
};

TEST_F(SplitWordVideoOfferTest, AWatchedVideoOpensThePuzzleOnTheMapAtOnce) {
    const int first = *Map2::GetPuzzleNumberForChapterAndIndex(15, 0);
    Stored(Progress::GameSaveKey, R"({"currentChapter":47,"shardplay":{"open":true,"currentChapter":15,)"
                                  R"("completedPuzzles":[)" +
                                      std::to_string(first) + "]}}");
    Stored(Settings::GameSaveKey, "{\"mapMode\":1}");
    TestAdverts adverts(player);
    adverts.CloseOnCommand();
    auto* offer = Manager<SHOfferVideoToUnlock>("SHOfferVideoToUnlock");
    Build(ChaptersMap({1, 2}));
    auto set = std::make_shared<SHPuzzlesAsset>();
    for (int i = 0; i < Map2::PuzzlesPerChapter; ++i)
        set->puzzles.push_back(splitword::Sunflower(*Map2::GetPuzzleNumberForChapterAndIndex(15, i)));
    SHPuzzles::Find()->SetAsset(set);
    currency->tokens(0);
    PastStartUp();
    ASSERT_TRUE(adverts.RunUntilReady([this] { Step(); }));
    map2->Refresh(true);
    offer->config.minTokens = 0;
    offer->ChooseCandidate();
    ASSERT_TRUE(offer->CanOffer());
    const int offered = offer->puzzleNumber;
    ASSERT_NE(Button(offered), nullptr);
    EXPECT_TRUE(Button(offered)->PriceShown()) << "locked with its price before the video";

    offer->Offer();
    Step();
    ASSERT_EQ(Active(), basicPopup);
    Answer(basicPopup, UIBasicPopup::OK);
    ASSERT_TRUE(adverts.facade->IsShowingRewardedVideo());
    adverts.Close();
    Step(3);
    ASSERT_TRUE(progress->IsUnlockedPuzzleSH(offered));
    UIMap2PuzzleButton* button = Button(offered);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->PriceShown()) << "the map shows it open in the same run";
    EXPECT_EQ(button->CurrentSprite().name, button->openSprite.name);
}

// Another language: the offer switches itself off before it starts, and keeps no record.
TEST_F(SplitWordVideoOfferTest, AGermanPlayerIsNeverOffered) {
    Localisation::Load(engine::SystemLanguage::German);
    ASSERT_FALSE(Localisation::IsLanguageEnglish());
    auto* offer = Manager<SHOfferVideoToUnlock>("SHOfferVideoToUnlock");
    BuildOpen(500, 0);
    StepSeconds(10);
    EXPECT_FALSE(offer->gameObject()->ActiveSelf());
    EXPECT_EQ(offer->gameSaveData, nullptr) << "no save record prepared";
    EXPECT_EQ(Active(), nullptr);
}

} // namespace
