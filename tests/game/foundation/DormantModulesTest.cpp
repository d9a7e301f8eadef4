// The toolbox modules nothing calls yet: pending amounts kept across launches, the time-stamped
// logger, the one-at-a-time scene loader and the checked text pack.
#include "foundation/SceneLoad.h"
#include "foundation/helpers/Log.h"
#include "foundation/save/PendingVC.h"
#include "foundation/save/TextWad.h"

#include "game/LogCapture.h"
#include "game/support/RecordingStore.h"
#include "game/support/World.h"

#include "engine/core/WallClock.h"
#include "engine/io/KeyValueStore.h"

#include <gtest/gtest.h>

using namespace Toolbox;
using Type = PendingVC::CurrencyType;

namespace {

// Plays several launches of the game against one store: the world is rebuilt each time while the
// stored values stay.
struct PendingWorld {
    RecordingStore* store = nullptr;
    std::unique_ptr<World> world;
    PendingWorld() {
        auto owned = std::make_unique<RecordingStore>();
        // Ownership moves to KeyValueStore on the next line. The plain pointer lets a test look
        // into the store and is valid only as long as that store stays installed.
        store = owned.get();
        engine::KeyValueStore::Install(std::move(owned));
    }
    ~PendingWorld() {
        // The world goes first, so that its components are torn down while the store is still
        // there.
        world.reset();
        engine::KeyValueStore::Install(nullptr);
    }
    PendingVC* Launch() {
        // The old world has to be gone before the new one is built. This also ends the life of the
        // PendingVC returned by the launch before, so callers must take the new pointer.
        world.reset();
        world = std::make_unique<World>();
        auto* pending = world->Add<PendingVC>("PendingVC");
        // One frame lets the component start before a test uses it.
        world->Frames(1);
        return pending;
    }
};

} // namespace

TEST(PendingVCTest, AmountsSurviveARestartAndAreNotedInTheHistory) {
    PendingWorld w;
    auto* pending = w.Launch();
    pending->AddPending("puzzle", Type::Coins, 30);
    pending->AddPending("puzzle", Type::Coins, 20);
    // Negative amounts and empty keys are dropped: neither shows up in the totals or in the
    // history below.
    pending->AddPending("puzzle", Type::Tokens, -5);
    pending->AddPending("", Type::Coins, 10);
    pending->AddPending("daily", Type::Tokens, 2);
    EXPECT_EQ(pending->GetPending("puzzle", Type::Coins), 50);
    EXPECT_EQ(pending->GetPending(Type::Tokens), 2);
    // Changes are saved during a frame and not at once, so a test must run one before it launches
    // again.
    w.world->Frames(1);
    EXPECT_FALSE(pending->IsDirty());

    pending = w.Launch();
    // The next launch notes what was still pending, with one record for each key and currency. The
    // 30 and 20 coins have become a single record of 50.
    ASSERT_EQ(pending->saveData().history.records.size(), 2u);
    EXPECT_EQ(pending->saveData().history.records[0].key, "puzzle");
    EXPECT_EQ(pending->saveData().history.records[0].amount, 50);
    EXPECT_EQ(pending->saveData().history.records[1].currencyType, Type::Tokens);

    pending->ClearPending("puzzle");
    EXPECT_EQ(pending->GetPending("puzzle", Type::Coins), 0);
    pending->ClearAllPending();
    w.world->Frames(1);
    pending = w.Launch();
    EXPECT_EQ(pending->saveData().history.records.size(), 2u) << "nothing pending, nothing noted";
    // The currency is stored as a number, so renumbering the enum would change the meaning of
    // saved data.
    EXPECT_NE(w.store->GetString("PendingVC").find("\"currencyType\":1"), std::string::npos);
}

TEST(PendingVCTest, AnUnreadableRecordIsKeptAside) {
    LogCapture log;
    PendingWorld w;
    // Must be stored before Launch, which is when the record is read.
    w.store->SetString("PendingVC", "{not json");
    auto* pending = w.Launch();
    EXPECT_EQ(pending->GetPending(Type::Coins), 0);
    // The text is kept unchanged under a second key, while the amounts start again from 0.
    EXPECT_EQ(w.store->GetString("PendingVC.corrupt"), "{not json");
}

TEST(ToolboxLog, PrefixesTheTimeAndFillsTheFormat) {
    LogCapture log;
    // The 42 milliseconds check that the fraction is padded to three digits.
    engine::WallClock::SetLocalNow(engine::DateTime(2026, 5, 4, 14, 3, 7, 42, engine::DateTimeKind::Local),
                                   engine::TimeSpan(2, 0, 0));
    Toolbox::Log::Info("x={0}", 3);
    Toolbox::Log::WarningC(engine::Color::White(), "plain");
    // The clock is shared by the whole process, so it is set back before the checks, where a
    // failing ASSERT would leave the test early.
    engine::WallClock::UseSystemClock();
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "[14:03:07.042] x=3");
    EXPECT_EQ(log.lines[1].text, "[14:03:07.042] plain");
    EXPECT_EQ(log.lines[1].type, engine::LogType::Warning);
}

TEST(SceneLoadTest, LoadsOneSceneAtATime) {
    World world;
    int builds = 0;
    engine::SceneManager::Register("Extra", [&builds](engine::Scene&) { ++builds; });
    std::vector<std::string> loaded;
    auto token = SceneLoad::onSceneLoaded.Subscribe([&](const std::string& name) { loaded.push_back(name); });
    SceneLoad::BeginAsyncLoad("Extra");
    // A call made while a load is running is ignored, which is why the scene is built once.
    SceneLoad::BeginAsyncLoad("Extra");
    EXPECT_TRUE(SceneLoad::isLoading());
    world.Frames(3);
    EXPECT_FALSE(SceneLoad::isLoading());
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Extra"});
    // The helper object that carried the load is gone once it has finished.
    EXPECT_EQ(engine::GameObject::FindInScenes("[Toolbox.SceneLoad.Proxy]"), nullptr);
    // The event outlives this test and the handler refers to a local vector, so it has to be
    // removed.
    SceneLoad::onSceneLoaded.Unsubscribe(token);
}

TEST(TextWadTest, ChecksumsAndRoundTrip) {
    EXPECT_EQ(TextWad::DefaultChecksumFunc(""), 0u);
    EXPECT_EQ(TextWad::DefaultChecksumFunc("A"), 1248u);

    auto made = TextWad::CreateWad({{"intro", "Hello"}, {"outro", "Bye"}});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->version.size(), 10u);
    auto table = TextWad::ParseWad(made->wad);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at("intro"), "Hello");
    EXPECT_EQ(table->at("outro"), "Bye");
    // This entry was not passed in: the pack adds the number of texts under "count".
    EXPECT_EQ(table->at("count"), "2");

    LogCapture log;
    std::string tampered = made->wad;
    // The replacement has the same length, so the layout of the pack is unchanged and only its
    // content differs.
    tampered.replace(tampered.find("Hello"), 5, "Hallo");
    EXPECT_FALSE(TextWad::ParseWad(tampered));
    // A text with a line of #### is refused when the pack is made, not when it is read.
    EXPECT_FALSE(TextWad::CreateWad({{"bad", "a\n####\nb"}}));
    // An empty text is dropped when the pack is read, which shifts the rest: unreadable.
    EXPECT_FALSE(TextWad::ParseWad(TextWad::CreateWad({{"empty", ""}})->wad));
}
