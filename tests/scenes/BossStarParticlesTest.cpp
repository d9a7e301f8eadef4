// The home screen's stars: on exactly while the home screen is shown, whatever the other screens do, and
// placed by the home screen's template inside its body, over the map.
#include "game/home/HomeFixture.h"

#include "game/LogCapture.h"
#include "game/support/World.h"

#include "scenes/SceneBuilding.h"

#include "puzzle/UIPuzzleScreen2.h"
#include "ui/BossStarParticles.h"

#include "engine/fx/ParticleEmitter.h"

namespace {

// Adds the stars component to the home screen's fixture, with a bare object as its root, so a test
// can read the on/off state from that object's own active flag.
class BossStarParticlesTest : public HomeFixture {
protected:
    void MakePopups() override {
        HomeFixture::MakePopups();
        stars = Manager<BossStarParticles>("BossStarParticles");
        starsRoot = engine::GameObject::Create("Stars");
        // Switched off by hand, so a true flag later in the test means something turned the stars
        // on after set-up.
        starsRoot->SetActive(false);
        stars->root = starsRoot;
    }
    BossStarParticles* stars = nullptr;
    engine::GameObject* starsRoot = nullptr;
};

TEST_F(BossStarParticlesTest, TheStarsAreOnExactlyWhileTheHomeScreenIsShown) {
    // A returning player: the home screen is the first screen.
    Stored(Progress::GameSaveKey, "{\"currentChapter\":1,\"completedPuzzles\":[1,8],\"unlockedPuzzles\":[]}");
    Build();
    EXPECT_FALSE(starsRoot->ActiveSelf()) << "not before the first showing";
    PastStartUp();
    // Stops the test here if another screen came first, since the stars' state would then prove
    // nothing.
    ASSERT_TRUE(home->visible());
    EXPECT_TRUE(starsRoot->ActiveSelf());

    screens->ShowPuzzleScreen();
    StepSeconds(0.6);
    EXPECT_FALSE(starsRoot->ActiveSelf()) << "the home screen went";
    // Raised by hand while the stars are off: a handler that took any screen's show event for the
    // home screen's would light them here.
    UIScreen::onHideScreen.Raise(puzzleScreen, false);
    UIScreen::onShowScreen.Raise(screens->puzzleScreen2.Get(), false);
    EXPECT_FALSE(starsRoot->ActiveSelf()) << "other screens are ignored";

    screens->ShowHomeScreen();
    StepSeconds(0.6);
    EXPECT_TRUE(starsRoot->ActiveSelf());
    // The opposite case, with the stars on: a handler that didn't check which screen was hidden
    // would put them out.
    UIScreen::onHideScreen.Raise(screens->puzzleScreen2.Get(), false);
    EXPECT_TRUE(starsRoot->ActiveSelf());
}

TEST(BossStarParticlesTemplate, TheHomeTemplateHoldsTheStarsInItsBodyHidden) {
    LogCapture quiet;
    World world;
    engine::GameObject* built = scenes::FromTemplate("Home/HomeScreen", nullptr);
    ASSERT_NE(built, nullptr);
    engine::GameObject* holder = built->Find("BossStarParticles");
    ASSERT_NE(holder, nullptr);
    auto* component = holder->GetComponent<BossStarParticles>();
    ASSERT_NE(component, nullptr);
    engine::GameObject* effect = component->root.Get();
    ASSERT_NE(effect, nullptr);
    // Compares pointers, so the component must refer to the very object at this path, not just one
    // like it.
    EXPECT_EQ(effect, built->Find("Body/BossStars"));
    EXPECT_FALSE(effect->ActiveSelf());
    auto* emitter = effect->GetComponent<engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->sprite.name, "icon_star");
    EXPECT_FALSE(emitter->raycastTarget) << "the stars never take a tap meant for the map";
    engine::Object::Destroy(built);
}

} // namespace
