/*
 * Checks the save system through its visible effects: the calls that reach a recording key-value
 * store, the text stored under each key and the lines logged. A typical case registers a data
 * object under a key, changes it, marks it for saving and then steps the world by one frame,
 * because the write happens in that frame and not in the marking call. The fixture gives each of
 * its cases a fresh store and world. Later cases drive the same records through the debug page and
 * check how a replaced data object is handed to a module.
 */
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"

#include "game/LogCapture.h"
#include "game/support/GuiPress.h"
#include "game/support/RecordingStore.h"
#include "game/support/World.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"

#include <gtest/gtest.h>

namespace {

// Sample record with a number, a list and a text. Its member defaults are part of the expected
// results, so changing one here breaks the JSON literals in the cases below.
struct CoinsData : GameSaveObject {
    int coins = 10;
    std::vector<int> solved{1, 2};
    std::string name = "player";
    // One visitor function serves both reading and writing. The order of these calls is the order
    // of the members in the stored JSON, which the tests compare as exact text.
    template <class V> void Fields(V& v) {
        v("coins", coins);
        v("solved", solved);
        v("name", name);
    }
    // Compares every member, so the unreadable-record case can prove that nothing at all was
    // changed by a failed load.
    bool operator==(const CoinsData& o) const {
        return coins == o.coins && solved == o.solved && name == o.name;
    }
};

// A second record type, used where a case needs two independent keys.
struct FlagsData : GameSaveObject {
    bool on = false;
    template <class V> void Fields(V& v) { v("on", on); }
};

class GameSaveTest : public ::testing::Test {
protected:
    // The raw pointer is taken before ownership moves to KeyValueStore. The store is installed
    // ahead of the world so that GameSave finds it from the moment it is added.
    void SetUp() override {
        auto owned = std::make_unique<RecordingStore>();
        store = owned.get();
        engine::KeyValueStore::Install(std::move(owned));
        world = std::make_unique<World>();
        save = world->Add<GameSave>("GameSave");
    }
    void TearDown() override {
        // The world goes first, so that GameSave does not outlive the store it writes to.
        world.reset();
        engine::KeyValueStore::Install(nullptr);
    }

    // Creates a T registered under the key and, with load set, fills it from the store. With
    // nothing stored the object keeps its defaults.
    template <class T> std::shared_ptr<T> Prepare(const std::string& key, bool load = true) {
        return GameSaveExtensions::PrepareObject<T>(save, key, load);
    }
    // Records live under a "GameSave." prefix: the key "Currency.5" is stored as
    // "GameSave.Currency.5".
    std::string Stored(const std::string& key) const { return store->GetString("GameSave." + key); }

    // Not owned: valid only while the store stays installed, that is until TearDown.
    RecordingStore* store = nullptr;
    std::unique_ptr<World> world;
    GameSave* save = nullptr;
};

// Marking is cheap and repeatable: three marks of the same object in one frame end in a single
// write. The second argument of Save asks for a flush as well, so false only marks.
TEST_F(GameSaveTest, ManyMarksInOneFrameWriteOnce) {
    auto coins = Prepare<CoinsData>("Currency.5");
    coins->coins = 40;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(GameSaveObjectExtensions::Save(coins, false));
    EXPECT_EQ(store->Sets("GameSave.Currency.5"), 0); // nothing is written before the end of the frame
    world->Frames(1);
    EXPECT_EQ(store->Sets("GameSave.Currency.5"), 1);
    // The count of records still waiting to be written falls back to zero once the pass has
    // succeeded.
    EXPECT_EQ(save->SerializeCount(), 0);
    EXPECT_EQ(Stored("Currency.5"), R"({"coins":40,"solved":[1,2],"name":"player"})");

    // Forgets the calls so far, so the check below sees only what the idle frames do.
    store->calls.clear();
    world->Frames(3);
    EXPECT_TRUE(store->calls.empty()); // frames without marks or flush requests write nothing
}

// One flush request covers the whole pass. Records come first, then the time stamp, then the
// flush, so the stamp is never set ahead of the data it speaks for.
TEST_F(GameSaveTest, FlushWritesRecordsThenStampThenFlushes) {
    auto coins = Prepare<CoinsData>("Currency.5");
    auto flags = Prepare<FlagsData>("Settings.3");
    // Marked before coins yet written after it: the order of marking does not decide the order of
    // writing.
    GameSaveObjectExtensions::Save(flags, false);
    GameSaveObjectExtensions::Save(coins, true);
    world->Frames(1);
    EXPECT_EQ(store->calls, (std::vector<std::string>{"set GameSave.Currency.5", "set GameSave.Settings.3",
                                                      "set GameSave.PrefsLastSaved", "flush"}));
    ASSERT_TRUE(save->PrefsLastSaved().has_value());
    std::string stamp = store->GetString(GameSave::PrefsLastSavedKey);
    EXPECT_EQ(stamp.front(), '"'); // a quoted ISO 8601 date-time
    EXPECT_EQ(stamp.back(), '"');
}

// A stored record may come from a different set of members. Here "name" is missing and keeps its
// default, "retired" is unknown and is dropped at the next write, and the stored list [7] replaces
// the default [1,2] instead of being appended to it.
TEST_F(GameSaveTest, OlderLayoutKeepsDefaultsIgnoresExtrasAndReplacesLists) {
    store->SetString("GameSave.Currency.5", R"({"coins":5,"solved":[7],"retired":true})");
    auto coins = Prepare<CoinsData>("Currency.5");
    EXPECT_EQ(coins->coins, 5);
    EXPECT_EQ(coins->solved, std::vector<int>{7});
    EXPECT_EQ(coins->name, "player");
    GameSaveObjectExtensions::Save(coins, false);
    world->Frames(1);
    EXPECT_EQ(Stored("Currency.5"), R"({"coins":5,"solved":[7],"name":"player"})");
}

TEST_F(GameSaveTest, UnreadableRecordKeepsDefaultsAndPutsTheTextAside) {
    // Cut-off JSON, a wrong type in the first member, a wrong type after a good member, and empty
    // text. The third matters most: coins was readable as 3 but must still end as 10.
    const std::vector<std::string> texts{"{", R"({"coins":"many"})", R"({"coins":3,"solved":"none"})", ""};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        // A key can be registered only once, so each text gets its own.
        std::string key = "Case." + std::to_string(i);
        store->SetString("GameSave." + key, texts[i]);
        LogCapture log;
        // Registered by hand rather than through Prepare, so that the result of Load itself can be
        // checked.
        auto coins = std::make_shared<CoinsData>();
        save->InitGameSaveObject(coins, key);
        // Starts as true so that the check for false passes only if Load really returned it.
        bool loaded = true;
        EXPECT_NO_THROW(loaded = save->Load(coins.get()));
        EXPECT_FALSE(loaded);
        EXPECT_EQ(*coins, CoinsData{}); // not even the members read before the fault
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_EQ(store->GetString("GameSave." + key + ".corrupt"), texts[i]);

        // A later save replaces the broken record with good JSON but must leave the copy under
        // ".corrupt" as it was.
        GameSaveObjectExtensions::Save(coins, false);
        world->Frames(1);
        EXPECT_EQ(store->GetString("GameSave." + key + ".corrupt"), texts[i]);
        EXPECT_EQ(Stored(key), R"({"coins":10,"solved":[1,2],"name":"player"})");
    }
}

// Two kinds of refusal: a duplicate object or key returns false, while a null object or an empty
// key throws.
TEST_F(GameSaveTest, RegistrationRefusesDuplicatesAndNulls) {
    LogCapture log;
    auto coins = Prepare<CoinsData>("Currency.5");
    auto rival = std::make_shared<CoinsData>();
    EXPECT_FALSE(save->InitGameSaveObject(coins, "Other.1"));    // already registered
    EXPECT_FALSE(save->InitGameSaveObject(rival, "Currency.5")); // key taken
    // The rival was refused above, so it is unknown here: Save and Load return false and GetKey
    // gives no value.
    EXPECT_FALSE(save->Save(rival.get()));
    EXPECT_FALSE(save->Load(rival.get()));
    EXPECT_FALSE(save->GetKey(rival.get()).has_value());
    EXPECT_THROW(save->InitGameSaveObject(std::shared_ptr<CoinsData>(), "Null.1"), std::runtime_error);
    EXPECT_THROW(save->InitGameSaveObject(rival, ""), std::runtime_error);
    EXPECT_TRUE(log.Contains("[gameSaveObject] obj is null"));
    EXPECT_FALSE(Prepare<CoinsData>("Fresh.1", true) == nullptr); // nothing stored: defaults, no error
}

// Deleting removes the stored text but not the registration. The next mark therefore writes the
// current value from memory, 77, which had never been stored before.
TEST_F(GameSaveTest, DeletedKeyIsWrittenAgainAtTheNextMark) {
    auto coins = Prepare<CoinsData>("Currency.5");
    auto flags = Prepare<FlagsData>("Settings.3");
    save->SaveAll();
    world->Frames(1);
    EXPECT_EQ(store->Sets("GameSave.Currency.5"), 1);
    EXPECT_EQ(store->Sets("GameSave.Settings.3"), 1);

    coins->coins = 77;
    EXPECT_EQ(save->DeleteAllKeys(), 2);
    EXPECT_FALSE(store->HasKey("GameSave.Currency.5"));
    EXPECT_EQ(coins->coins, 77); // still in memory, still registered
    EXPECT_EQ(save->GetKey(coins.get()), "Currency.5");
    GameSaveObjectExtensions::Save(coins, false);
    world->Frames(1);
    EXPECT_EQ(Stored("Currency.5"), R"({"coins":77,"solved":[1,2],"name":"player"})");
}

TEST_F(GameSaveTest, NewObjectTakesOverTheRegistration) {
    auto coins = Prepare<CoinsData>("Currency.5");
    coins->coins = 99;
    // Keeps the first object alive and reachable, because NewObject makes coins point to the
    // replacement.
    std::shared_ptr<CoinsData> old = coins;
    auto fresh = GameSaveExtensions::NewObject(save, coins);
    // The fresh object starts from its defaults, so the record written at the end holds 10 and not
    // the 99 set on the old one.
    EXPECT_EQ(fresh, coins);
    EXPECT_NE(old, coins);
    EXPECT_EQ(save->GetKey(coins.get()), "Currency.5");
    EXPECT_FALSE(save->GetKey(old.get()).has_value());
    world->Frames(1);
    EXPECT_FALSE(store->HasKey("GameSave.Currency.5")); // written only once marked
    GameSaveObjectExtensions::Save(coins, false);
    world->Frames(1);
    EXPECT_EQ(Stored("Currency.5"), R"({"coins":10,"solved":[1,2],"name":"player"})");
}

// Going into the background asks for a flush even with no record marked, which leaves just the
// stamp and the flush. Coming back asks for nothing.
TEST_F(GameSaveTest, PauseRequestsAFlushResumeDoesNot) {
    world->player.ApplicationPause(false);
    world->Frames(1);
    EXPECT_TRUE(store->calls.empty());
    world->player.ApplicationPause(true);
    world->Frames(1);
    EXPECT_EQ(store->calls, (std::vector<std::string>{"set GameSave.PrefsLastSaved", "flush"}));
}

TEST_F(GameSaveTest, AFailingWriteStaysMarkedAndThePassGoesOn) {
    LogCapture log;
    auto coins = Prepare<CoinsData>("Currency.5");
    auto flags = Prepare<FlagsData>("Settings.3");
    // Makes the store fail for this one key until the name is cleared again.
    store->failingKey = "GameSave.Currency.5";
    GameSaveObjectExtensions::Save(coins, true);
    GameSaveObjectExtensions::Save(flags, false);
    world->Frames(1);
    EXPECT_EQ(store->Sets("GameSave.Settings.3"), 1);
    // The flush still comes at the end of the pass, although one of its records could not be
    // written.
    EXPECT_EQ(store->calls.back(), "flush");
    EXPECT_TRUE(log.Contains("[GameSave] Writing Currency.5 failed"));

    store->failingKey.clear();
    world->Frames(1); // the routine still runs and retries the record
    // Written without a new mark, since the failed record kept its old one. The flags record had
    // succeeded, so its count stays at 1.
    EXPECT_EQ(store->Sets("GameSave.Currency.5"), 1);
    EXPECT_EQ(store->Sets("GameSave.Settings.3"), 1);
}

// No frame is stepped here: quitting itself has to write what was marked in the last frame.
TEST_F(GameSaveTest, QuitWritesTheLastFrameAndFlushes) {
    auto coins = Prepare<CoinsData>("Currency.5");
    coins->coins = 1234;
    GameSaveObjectExtensions::Save(coins, false);
    world->player.Quit();
    // Guards the iterator range below, which would run past the end of a shorter list.
    ASSERT_GE(store->calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(store->calls.begin(), store->calls.begin() + 3),
              (std::vector<std::string>{"set GameSave.Currency.5", "set GameSave.PrefsLastSaved", "flush"}));
    EXPECT_EQ(Stored("Currency.5"), R"({"coins":1234,"solved":[1,2],"name":"player"})");
}

// Works without the fixture because the stamp must be in the store before GameSave is added. The
// good value is a quoted JSON string; the bare word cannot be read and gives no time and one
// logged error.
TEST(GameSaveStamp, ReadsTheLastFlushTimeAndSurvivesGarbage) {
    for (bool valid : {true, false}) {
        auto owned = std::make_unique<RecordingStore>();
        owned->SetString(GameSave::PrefsLastSavedKey, valid ? R"("2024-03-05T14:07:09+01:00")" : "yesterday");
        engine::KeyValueStore::Install(std::move(owned));
        // Opened before the world so that it also catches what GameSave logs while being added.
        LogCapture log;
        {
            // The inner scope ends the world before the store is taken away, as TearDown does.
            World world;
            GameSave* save = world.Add<GameSave>("GameSave");
            EXPECT_EQ(save->PrefsLastSaved().has_value(), valid);
            EXPECT_EQ(log.Count(engine::LogType::Error), valid ? 0 : 1);
        }
        engine::KeyValueStore::Install(nullptr);
    }
}

} // namespace

namespace {

// Follows one record through the page: select, apply good text, refuse bad text, revert, save,
// delete.
TEST_F(GameSaveTest, DebugPageEditsTheSelectedRecord) {
    auto coins = Prepare<CoinsData>("Currency.5");
    save->Init();
    ASSERT_EQ(save->PageEntries().size(), 1u);
    EXPECT_EQ(save->PageLastSavedText(), "");
    save->PageSelect(0);
    EXPECT_EQ(save->PageEditedJson().front(), '{');
    EXPECT_NE(save->PageEditedJson().find("\n  \"coins\": 10"), std::string::npos);

    // Text with only some members is accepted: coins becomes 55 and the list keeps its value.
    save->PageEditedJson() = R"({"coins": 55})";
    EXPECT_TRUE(save->PageApply());
    EXPECT_EQ(coins->coins, 55);
    EXPECT_EQ(coins->solved, (std::vector<int>{1, 2}));

    LogCapture log;
    // A wrong type must leave the object at 55, log one error and add the message to the edited
    // text.
    save->PageEditedJson() = R"({"coins": "lots"})";
    EXPECT_FALSE(save->PageApply());
    EXPECT_EQ(coins->coins, 55);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_GT(save->PageEditedJson().size(),
              std::string(R"({"coins": "lots"})").size()); // the error is shown
    // Refills the editor from the object in memory, which drops both the bad text and the message.
    save->PageRevert();
    EXPECT_NE(save->PageEditedJson().find("55"), std::string::npos);

    // Only marks the record, so a frame is needed before the key exists. Deleting acts at once.
    save->PageSave();
    world->Frames(1);
    EXPECT_TRUE(store->HasKey("GameSave.Currency.5"));
    save->PageDeleteKey();
    EXPECT_FALSE(store->HasKey("GameSave.Currency.5"));
}

} // namespace

namespace {

// Presses the real buttons of the drawn page, so labels and wiring are tested along with the
// actions.
TEST_F(GameSaveTest, DebugPageDrawsAndItsButtonsAct) {
    auto coins = Prepare<CoinsData>("Currency.5");
    auto flags = Prepare<FlagsData>("Settings.3");
    save->Init();
    engine::GuiContext gui(800, 1000);
    // The drawer captures this fixture, so it has to be removed before the case ends.
    auto token = engine::Gui::AddDrawer([this] { save->Draw(engine::Rect(0, 0, 800, 1000)); });
    auto tap = [&](std::string_view text) { PressGuiControl(gui, text, false); };
    tap("Save all");
    // Both registered records are now marked, and no frame has run to write them.
    EXPECT_EQ(save->SerializeCount(), 2);
    tap("Save prefs");
    EXPECT_TRUE(save->PrefsSaveRequested());
    world->Frames(1);
    EXPECT_TRUE(store->HasKey("GameSave.Settings.3"));

    EXPECT_EQ(gui.Find("Apply"), nullptr); // the editor shows once a record is chosen
    tap(save->PageEntries()[1].label);
    EXPECT_EQ(save->PageSelected(), 1);
    EXPECT_NE(save->PageEditedJson().find("\"on\": false"), std::string::npos);
    // Changed behind the page's back, so the editor can show true only if Revert reads the object
    // again.
    flags->on = true;
    tap("Revert");
    EXPECT_NE(save->PageEditedJson().find("\"on\": true"), std::string::npos);
    tap("Delete key");
    EXPECT_FALSE(store->HasKey("GameSave.Settings.3"));
    engine::Gui::RemoveDrawer(token);
}

} // namespace

#include "foundation/save/FenSaveExtensions.h"

namespace {

// Stands in for a module and records each pair it is given, old object first.
struct FakeModule {
    std::vector<std::pair<std::shared_ptr<FlagsData>, std::shared_ptr<FlagsData>>> replaced;
    void ReplaceDataObject(std::shared_ptr<FlagsData> old, std::shared_ptr<FlagsData> fresh) {
        replaced.push_back({old, fresh});
    }
};

// The caller's pointer is moved on to the fresh object, which has default values, while the module
// still receives the old one.
TEST(FenSaveExtensions, NewObjectHandsBothToTheModule) {
    FakeModule module;
    auto data = std::make_shared<FlagsData>();
    data->on = true;
    auto old = data;
    auto fresh = FenSaveExtensions::NewObject(module, data);
    EXPECT_EQ(data, fresh);
    EXPECT_FALSE(fresh->on);
    ASSERT_EQ(module.replaced.size(), 1u);
    EXPECT_EQ(module.replaced[0].first, old);
    EXPECT_EQ(module.replaced[0].second, fresh);
}

} // namespace
