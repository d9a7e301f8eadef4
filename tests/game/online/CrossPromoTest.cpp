// The label's app table and the boot overlay's choice of sibling buttons.
#include "online/CrossPromo.h"
#include "online/BootMoreGames.h"

#include "game/support/World.h"

#include "platform/store/ScriptedStoreService.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Game = CrossPromo::Game;

// The store service owns the scripted store, so `store` is only borrowed and stays valid until
// TearDown installs null. `world` is a plain member and therefore exists before SetUp runs.
struct CrossPromoTest : ::testing::Test {
    platform::ScriptedStoreService* store = nullptr;
    World world;
    void SetUp() override {
        auto s = std::make_unique<platform::ScriptedStoreService>();
        store = s.get();
        platform::StoreService::Install(std::move(s));
    }
    void TearDown() override { platform::StoreService::Install(nullptr); }

    // The object is inactive while the component is added and its exclusion list is filled, so the
    // table first becomes active with the list already in place.
    CrossPromo* Table(std::vector<Game> excluded = {}) {
        auto* object = engine::GameObject::Create("CrossPromo");
        object->SetActive(false);
        auto* table = object->AddComponent<CrossPromo>();
        table->google.excludeGames = std::move(excluded);
        object->SetActive(true);
        return table;
    }
};

TEST_F(CrossPromoTest, TheTableKnowsEveryAppButNeverSendsThePlayerToThisGame) {
    store->installed.insert(CrossPromo::PackageId(Game::LetterLoom));
    CrossPromo* table = Table({Game::TileHarbor});
    EXPECT_EQ(table->ThisGame(), Game::Pictogrid);
    // Pins the number as well as the name, so inserting or reordering entries before this one
    // fails here.
    EXPECT_EQ(static_cast<int>(Game::Pictogrid), 8);
    EXPECT_EQ(table->GetUrl(Game::WordGrove), "market://details?id=net.pictogrid.wordgrove");
    EXPECT_FALSE(table->CanShowGameInAppStore(Game::Pictogrid));
    // This game counts as installed although the scripted store was told only about LetterLoom.
    EXPECT_TRUE(table->IsGameInstalled(Game::Pictogrid));
    EXPECT_TRUE(table->IsGameInstalled(Game::LetterLoom));
    EXPECT_FALSE(table->IsGameInstalled(Game::WordGrove));
    // An excluded app has no entry.
    EXPECT_EQ(table->GetInfo(Game::TileHarbor), nullptr);
    EXPECT_FALSE(table->GetUrl(Game::TileHarbor));
    EXPECT_FALSE(table->IsGameInstalled(Game::TileHarbor));
    EXPECT_FALSE(table->CanShowGameInAppStore(Game::TileHarbor));

    // Three requests open one page: the running game and the excluded app are dropped silently,
    // which leaves SpellPebble's address.
    table->ShowGameInAppStore(Game::Pictogrid);
    table->ShowGameInAppStore(Game::TileHarbor);
    table->ShowGameInAppStore(Game::SpellPebble);
    EXPECT_EQ(store->pages, std::vector<std::string>{"market://details?id=net.pictogrid.spellpebble"});
}

TEST_F(CrossPromoTest, BootButtonsPreferAppsNotInstalledAndFillUpWithInstalledOnes) {
    using V = std::vector<Game>;
    const Game siblings[] = {Game::SpellPebble, Game::LetterLoom, Game::LetterFall, Game::WordGrove};
    struct Case {
        const char* name;
        V installed;
        V excluded;
        int slots;
        V shown;
    };
    // With two slots and SpellPebble installed, the first pass finds LetterLoom, LetterFall and
    // WordGrove; the first two fill the slots, so the installed app is never reached. With five
    // slots and everything installed, the first pass finds nothing and the second supplies all
    // four.
    const Case cases[] = {
        {"none installed",
         {},
         {},
         5,
         {Game::SpellPebble, Game::LetterLoom, Game::LetterFall, Game::WordGrove}},
        {"all installed: the second pass shows them",
         V(std::begin(siblings), std::end(siblings)),
         {},
         5,
         {Game::SpellPebble, Game::LetterLoom, Game::LetterFall, Game::WordGrove}},
        {"too few slots: installed ones give way",
         {Game::SpellPebble},
         {},
         2,
         {Game::LetterLoom, Game::LetterFall}},
        {"excluded apps have no button",
         {},
         {Game::LetterFall},
         5,
         {Game::SpellPebble, Game::LetterLoom, Game::WordGrove}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->installed.clear();
        for (Game g : c.installed)
            store->installed.insert(CrossPromo::PackageId(g));
        CrossPromo* table = Table(c.excluded);
        EXPECT_EQ(BootMoreGames::Choose(*table, c.slots), c.shown);
        // The old table is destroyed and a frame run before the next case, so two tables with
        // different exclusions are not alive together.
        engine::GameObject::Destroy(table->gameObject());
        world.Frames(1);
    }
    // At the same width, the shorter screen gets one slot more: 1920 high gives 5, 1500 gives 6.
    EXPECT_EQ(BootMoreGames::Slots(1080, 1920), 5);
    EXPECT_EQ(BootMoreGames::Slots(1080, 1500), 6);
}

} // namespace
