#include "game/support/RecordingStore.h"
#include "game/support/TempFolder.h"
#include "game/support/World.h"

#include "game/LogCapture.h"
#include "game/support/GuiPress.h"

#include "ads/TJ.h"
#include "ads/TJManager.h"
#include "ads/TJPage.h"
#include "ads/TJSystem.h"
#include "ads/TapjoyAssistant.h"
#include "ads/TapjoyAutoInit.h"
#include "ads/TapjoyController.h"
#include "economy/Currency.h"
#include "foundation/save/GameSave.h"
#include "ui/UIMain.h"

#include "platform/offerwall/LocalOfferWallService.h"
#include "platform/offerwall/ScriptedOfferWallService.h"

#include "engine/app/Application.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sdk = platform::ScriptedOfferWallService;

// A main scene with the save store, the coins, the scripted partner and the offer-wall managers.
struct OfferWallWorld {
    LogCapture quiet;
    RecordingStore* store = nullptr;
    Sdk* sdk = nullptr;
    std::unique_ptr<World> world;
    TJ* tj = nullptr;
    TapjoyAssistant* assistant = nullptr;
    TapjoyController* controller = nullptr;
    Currency* currency = nullptr;

    explicit OfferWallWorld(bool withManagers = true,
                            std::unique_ptr<platform::OfferWallService> partner = {}) {
        engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
        engine::Resources::ClearCache();
        auto owned = std::make_unique<RecordingStore>();
        store = owned.get();
        engine::KeyValueStore::Install(std::move(owned));
        if (!partner) {
            auto scripted = std::make_unique<Sdk>();
            sdk = scripted.get();
            partner = std::move(scripted);
        }
        platform::OfferWallService::Install(std::move(partner));
        world = std::make_unique<World>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        world->Add<GameSave>("GameSave");
        currency = world->Add<Currency>("Currency");
        auto* object = engine::GameObject::Create("TJ");
        tj = object->AddComponent<TJ>(); // wakes with the asset's settings
        if (withManagers) {
            assistant = world->Add<TapjoyAssistant>("TapjoyAssistant");
            controller = world->Add<TapjoyController>("TapjoyController");
        }
    }
    ~OfferWallWorld() {
        world.reset();
        platform::OfferWallService::Install(nullptr);
        engine::KeyValueStore::Install(nullptr);
    }
    // Consent given and a few frames: connected and initialised.
    void Connect() {
        tj->SetUserConsent(true);
        world->Frames(4);
        ASSERT_TRUE(tj->IsInitialised());
    }
    void Seconds(double s) { world->Frames(static_cast<int>(s * 60.0) + 1); }
    // Frames with the desktop partner's file writes done before each, so its answers come in them.
    void WrittenFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Files::FlushWrites();
            world->Frames(1);
        }
    }
};

TEST(OfferWallTest, ConnectsOnlyOnceTheConsentIsKnownAndNeverLogsTheAppId) {
    OfferWallWorld w(false);
    ASSERT_FALSE(w.tj->AppId().empty()) << "the app id comes from the settings asset";
    w.world->Frames(10);
    EXPECT_EQ(w.sdk->log.size(), 0u) << "nothing reaches the partner before a consent state";
    w.tj->SetUserConsent(false, true);
    w.world->Frames(3);
    EXPECT_TRUE(w.tj->IsInitialised());
    EXPECT_EQ(w.sdk->Count("SetSubjectToGDPR true"), 1);
    EXPECT_EQ(w.sdk->Count("SetUserConsent false"), 1);
    EXPECT_EQ(w.sdk->Count("Connect " + w.tj->AppId()), 1);
    for (const auto& line : w.quiet.lines)
        EXPECT_EQ(line.text.find(w.tj->AppId()), std::string::npos) << line.text;
}

// A request is refused, changing nothing, when the wrapper can't or needn't start one.
TEST(OfferWallTest, RequestRefusals) {
    enum class Case { NotConnected, NoConsent, RequestRunning, ContentReady, NoPlacementObject };
    for (Case c : {Case::NotConnected, Case::NoConsent, Case::RequestRunning, Case::ContentReady,
                   Case::NoPlacementObject}) {
        SCOPED_TRACE(static_cast<int>(c));
        OfferWallWorld w(false);
        w.sdk->scripts["other"].readyAfterFrames = 100;
        if (c == Case::NotConnected) w.sdk->connectSucceeds = false;
        if (c == Case::NoPlacementObject) w.sdk->scripts["wall"].exists = false;
        if (c != Case::NoConsent) w.tj->SetUserConsent(true);
        w.world->Frames(4);
        if (c == Case::RequestRunning) {
            ASSERT_TRUE(w.tj->RequestPlacement("other", {}));
        }
        if (c == Case::ContentReady) {
            ASSERT_TRUE(w.tj->RequestPlacement("wall", {}));
            w.world->Frames(3);
            ASSERT_TRUE(w.tj->IsPlacementAvailable("wall"));
        }
        const bool wasRequesting = w.tj->IsRequestingPlacement();
        EXPECT_FALSE(w.tj->RequestPlacement("wall", {}));
        EXPECT_EQ(w.tj->IsRequestingPlacement(), wasRequesting);
        EXPECT_EQ(w.tj->PlacementBeingRequested(), wasRequesting ? "other" : "");
    }
}

TEST(OfferWallTest, ARequestEndsOnceWithTheWrapperIdleThenTheEvent) {
    OfferWallWorld w(false);
    w.Connect();
    std::vector<std::string> order;
    TJ::OnPlacementBecameAvailableEvent.Subscribe(
        w.tj, [&](std::string name) { order.push_back("event " + name); });
    w.sdk->scripts["wall"].readyAfterFrames = 5; // request success comes with content: keep waiting
    w.sdk->scripts["empty"].noContent = true;
    w.sdk->scripts["broken"].requestFails = true;
    for (const char* name : {"wall", "empty", "broken"}) {
        ASSERT_TRUE(w.tj->RequestPlacement(name, [&, name](bool ok, const std::string& n) {
            EXPECT_EQ(n, name);
            EXPECT_FALSE(w.tj->IsRequestingPlacement()) << "the completion sees the wrapper idle";
            order.push_back(std::string(ok ? "ok " : "failed ") + n);
        }));
        w.world->Frames(8);
        EXPECT_FALSE(w.tj->IsRequestingPlacement());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ok wall", "event wall", "failed empty", "failed broken"}));
    EXPECT_TRUE(w.tj->IsPlacementAvailable("wall"));
    EXPECT_FALSE(w.tj->IsPlacementAvailable("empty"));
}

TEST(OfferWallTest, OneWallShowsAtATimeAndItsDismissalEndsIt) {
    OfferWallWorld w(false);
    w.Connect();
    for (const char* name : {"a", "b"}) {
        ASSERT_TRUE(w.tj->RequestPlacement(name, {}));
        w.world->Frames(3);
    }
    int closedA = 0;
    ASSERT_TRUE(w.tj->ShowPlacement("a", [&](const std::string&) { ++closedA; }));
    EXPECT_FALSE(w.tj->ShowPlacement("b", {})) << "a second wall over the first is refused";
    EXPECT_EQ(w.tj->PlacementBeingShown(), "a");
    w.sdk->Dismiss("b"); // not on screen: no news
    w.world->Frames(3);
    EXPECT_TRUE(TJ::IsShowing());
    w.sdk->Dismiss("a");
    w.world->Frames(3);
    EXPECT_FALSE(TJ::IsShowing());
    EXPECT_EQ(closedA, 1);
}

// The heart of the offer wall: coins only for what the partner confirms as spent, and only once.
TEST(OfferWallTest, TheBalanceCycleCreditsWhatWasSpentExactlyOnce) {
    struct Row {
        const char* what;
        int balance;
        bool balanceFails, spendFails;
        int extraAnswersDuringSpend;
        int coins;      // credited
        int leftOnWall; // the partner's balance afterwards
    };
    for (Row r : {Row{"100, spent", 100, false, false, 0, 100, 0},
                  Row{"100, spend fails", 100, false, true, 0, 0, 100}, Row{"0", 0, false, false, 0, 0, 0},
                  Row{"balance fails", 100, true, false, 0, 0, 100},
                  Row{"two answers during one spend", 100, false, false, 2, 100, 0}}) {
        SCOPED_TRACE(r.what);
        OfferWallWorld w;
        w.sdk->balance = r.balance;
        w.sdk->balanceFails = r.balanceFails;
        w.sdk->spendFails = r.spendFails;
        w.sdk->spendFrames = 30;
        w.world->Frames(1);
        const int before = w.currency->coins();
        w.Connect(); // the controller asks for the balance once it is up
        w.world->Frames(5);
        for (int i = 0; i < r.extraAnswersDuringSpend; ++i) {
            // Answers that come while the spend runs (the debug page, a repeated callback).
            ASSERT_TRUE(w.tj->RequestCurrencyBalance({}));
            w.world->Frames(3);
        }
        w.Seconds(2);
        EXPECT_EQ(w.currency->coins() - before, r.coins);
        EXPECT_EQ(w.sdk->balance, r.leftOnWall);
        EXPECT_EQ(w.sdk->Count("SpendCurrency 100"), r.balance > 0 && !r.balanceFails ? 1 : 0);
        if (r.balanceFails) {
            EXPECT_TRUE(w.assistant->requestCurrencyBalance) << "a failed answer is retried";
            w.sdk->balanceFails = false;
            w.Seconds(55);
            EXPECT_EQ(w.sdk->Count("GetCurrencyBalance"), 1) << "not before 60 s";
            w.Seconds(5);
            EXPECT_EQ(w.currency->coins() - before, 100) << "the retry pays it";
        }
        if (r.coins > 0) {
            EXPECT_EQ(w.store->calls.back(), "flush") << "the coins are saved with a flush";
        }
    }
}

TEST(OfferWallTest, AWishDuringASpendWaitsForItAndTheDismissalSchedule) {
    OfferWallWorld w;
    w.sdk->balance = 40;
    w.sdk->spendFrames = 120;
    w.Connect();
    w.world->Frames(5);
    ASSERT_TRUE(w.tj->IsSpendingCurrency());
    w.assistant->RequestCurrencyBalance(); // a focus change while the spend runs
    w.world->Frames(60);
    EXPECT_EQ(w.sdk->Count("GetCurrencyBalance"), 1) << "the wish waits for the spend";
    w.world->Frames(70);
    EXPECT_EQ(w.sdk->Count("GetCurrencyBalance"), 2);
    EXPECT_EQ(w.currency->coins() - w.currency->gameConfigData.initialCoins, 40);
    EXPECT_EQ(w.sdk->Count("SpendCurrency 40"), 1) << "the later answer (0) spends nothing";

    // After a dismissal the balance is asked for at 0, 5 and 20 s.
    ASSERT_TRUE(w.tj->RequestPlacement("wall", {}));
    w.world->Frames(3);
    ASSERT_TRUE(w.tj->ShowPlacement("wall", {}));
    w.sdk->Dismiss("wall");
    w.world->Frames(5);
    EXPECT_EQ(w.sdk->Count("GetCurrencyBalance"), 3);
    w.Seconds(5);
    EXPECT_EQ(w.sdk->Count("GetCurrencyBalance"), 4);
    w.Seconds(15);
    EXPECT_EQ(w.sdk->Count("GetCurrencyBalance"), 5);
}

TEST(OfferWallTest, TheShopsActionRunsOnceAndInputComesBack) {
    for (bool showable : {true, false}) {
        SCOPED_TRACE(showable ? "shown" : "not showable");
        OfferWallWorld w;
        w.Connect();
        if (showable) {
            ASSERT_TRUE(w.tj->RequestPlacement(TapjoyController::OfferwallPlacement, {}));
            w.world->Frames(3);
        }
        UIMain::EventSystemEnabled(false);
        int actions = 0;
        TapjoyController::ShowTapjoyOfferwall([&] { ++actions; });
        w.world->Frames(5);
        EXPECT_FALSE(UIMain::IsEventSystemEnabled()) << "the caller's input state is restored";
        EXPECT_EQ(actions, showable ? 0 : 1);
        if (showable) {
            EXPECT_TRUE(TJ::IsShowing());
            w.sdk->Dismiss(TapjoyController::OfferwallPlacement);
            w.sdk->Dismiss(TapjoyController::OfferwallPlacement); // a repeated dismissal
            w.world->Frames(5);
        }
        EXPECT_EQ(actions, 1);
        UIMain::EventSystemEnabled(true);
    }
}

TEST(OfferWallTest, ThePollerHonoursMaxRequests) {
    OfferWallWorld w;
    w.sdk->scripts["limited"].requestFails = true;
    w.sdk->scripts["free"].noContent = true;
    w.assistant->AddPlacement("limited", 3, 1, 1);
    w.assistant->AddPlacement("free", 0, 1, 1);
    w.Connect();
    w.Seconds(30);
    EXPECT_EQ(w.sdk->Count("RequestContent limited"), 3);
    EXPECT_FALSE(w.assistant->placements[0].enabled);
    EXPECT_GT(w.sdk->Count("RequestContent free"), 3);
}

// The desktop partner keeps the balance in its file: what was paid is gone from there, so the next launch
// pays nothing again; an unreadable file is an empty account with one log line.
TEST(OfferWallTest, TheDesktopPartnersBalanceIsPaidOnceAcrossLaunches) {
    TempFolder folder;
    const auto file = folder.path / "OfferWall.json";
    for (const char* content : {R"({"currency": "Gems", "balance": 70})", "{not json"}) {
        SCOPED_TRACE(content);
        const bool good = content[0] == '{' && content[1] == '"';
        ASSERT_TRUE(engine::Files::WriteText(file, content));
        for (int launch = 0; launch < 2; ++launch) {
            OfferWallWorld w(true, std::make_unique<platform::LocalOfferWallService>(file));
            w.world->Frames(1);
            const int before = w.currency->coins();
            w.Connect();
            w.WrittenFrames(10);
            EXPECT_EQ(w.currency->coins() - before, good && launch == 0 ? 70 : 0) << "launch " << launch;
            if (!good && launch == 0) {
                EXPECT_TRUE(w.quiet.Contains("[LocalOfferWallService]"));
            }
        }
        if (good) {
            EXPECT_NE(engine::Files::ReadText(file).value_or("").find("\"balance\": 0"), std::string::npos);
        }
    }
}

// The desktop wall: "offerwall_unit" has content, other placements only when the partner's file lists
// them; the shop's wall lists the sample offers in the system's language, a completed offer counts once
// on the partner's side, and the dismissal comes a frame after the close, then pays the coins.
TEST(OfferWallTest, TheDesktopWallPaysACompletedOfferOnce) {
    TempFolder folder;
    const auto file = folder.path / "OfferWall.json";
    ASSERT_TRUE(engine::Files::WriteText(
        file, R"({"currency": "Coins", "balance": 0, "placements": ["IAP Promotion"]})"));
    auto owned = std::make_unique<platform::LocalOfferWallService>(file);
    platform::LocalOfferWallService* partner = owned.get();
    OfferWallWorld w(true, std::move(owned));
    w.assistant->placements.clear();
    for (const char* name : {"offerwall_unit", "IAP Promotion", "FirstTimeOnMapScreen"})
        w.assistant->AddPlacement(name, 1, 0, 0);
    w.Connect();
    w.world->Frames(20);
    EXPECT_TRUE(w.tj->IsPlacementAvailable("offerwall_unit"));
    EXPECT_TRUE(w.tj->IsPlacementAvailable("IAP Promotion"));
    EXPECT_FALSE(w.tj->IsPlacementAvailable("FirstTimeOnMapScreen"));

    engine::Application::SystemLanguage(engine::SystemLanguage::German);
    const auto sample = platform::LocalOfferWallService::LoadSample();
    engine::Application::SystemLanguage(std::nullopt);
    ASSERT_GE(sample.offers.size(), 2u);
    EXPECT_EQ(sample.title, "Gratis-Münzen");

    const int before = w.currency->coins();
    int told = 0;
    TapjoyController::ShowTapjoyOfferwall([&] { ++told; });
    w.world->Frames(2);
    ASSERT_NE(partner->Wall(), nullptr);
    EXPECT_NE(partner->Wall()->Find("Panel/List/Offer" + std::to_string(sample.offers.size() - 1)), nullptr);
    partner->Complete(0);
    partner->Complete(0);
    partner->Close();
    EXPECT_TRUE(w.tj->IsShowingPlacement()); // the dismissal comes from the next frame
    EXPECT_EQ(told, 0);
    w.WrittenFrames(10);
    EXPECT_FALSE(w.tj->IsShowingPlacement());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(w.currency->coins() - before, sample.offers[0].amount);
    EXPECT_NE(engine::Files::ReadText(file).value_or("").find("\"balance\": 0"), std::string::npos);
}

// A completed offer whose record can't be written (a folder stands where the file goes) pays nothing, says
// so in one line, and stays open to be completed again.
TEST(OfferWallTest, TheDesktopWallPaysNothingForAnOfferItCouldNotRecord) {
    TempFolder folder;
    const auto file = folder.path / "OfferWall.json";
    std::filesystem::create_directories(file / "inside");
    auto owned = std::make_unique<platform::LocalOfferWallService>(file);
    platform::LocalOfferWallService* partner = owned.get();
    OfferWallWorld w(true, std::move(owned));
    w.assistant->placements.clear();
    w.assistant->AddPlacement("offerwall_unit", 1, 0, 0);
    w.Connect();
    w.world->Frames(20);
    const int before = w.currency->coins();
    TapjoyController::ShowTapjoyOfferwall({});
    w.world->Frames(2);
    ASSERT_NE(partner->Wall(), nullptr);
    partner->Complete(0);
    w.WrittenFrames(3);
    w.world->Frames(1); // the writer's log line reaches the listeners at the frame
    EXPECT_TRUE(w.quiet.Contains("[LocalOfferWallService] The completed offer could not be recorded"));
    engine::GameObject* button = partner->Wall()->Find("Panel/List/Offer0/Complete");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->ActiveSelf());
    std::filesystem::remove_all(file); // the disk is back: the second try is paid
    partner->Complete(0);
    w.WrittenFrames(3);
    EXPECT_FALSE(button->ActiveSelf());
    partner->Close();
    w.WrittenFrames(10);
    EXPECT_EQ(w.currency->coins() - before, platform::LocalOfferWallService::LoadSample().offers[0].amount);
}

// The desktop partner's account answers only once its write is on the disk, in the order asked: a spend
// asked while another one's write is on its way reads the balance that one left (never the old one), and
// a write that fails is told as a failure that took nothing.
TEST(OfferWallTest, TheDesktopPartnerAnswersASpendOnceItIsWrittenAndNeverSpendsTwice) {
    TempFolder folder;
    const auto file = folder.path / "OfferWall.json";
    struct Row {
        const char* what;
        bool writeFails;
        std::vector<std::string> told;
        const char* left; // in the file afterwards
    };
    for (const Row& r : {Row{"written",
                             false,
                             {"spent Coins 40", "error balance too low", "balance Coins 40"},
                             "\"balance\": 40"},
                         Row{"the write fails",
                             true,
                             {"error could not record the spend", "spent Coins 40", "balance Coins 40"},
                             "\"balance\": 40"}}) {
        SCOPED_TRACE(r.what);
        std::filesystem::remove_all(file);
        ASSERT_TRUE(engine::Files::WriteText(file, R"({"currency": "Coins", "balance": 100})"));
        LogCapture quiet;
        platform::LocalOfferWallService partner(file);
        std::vector<std::string> told;
        platform::OfferWallHandlers handlers;
        handlers.spent = [&](const std::string& c, int b) {
            told.push_back("spent " + c + " " + std::to_string(b));
        };
        handlers.spendError = [&](const std::string& e) { told.push_back("error " + e); };
        handlers.balance = [&](const std::string& c, int b) {
            told.push_back("balance " + c + " " + std::to_string(b));
        };
        partner.SetHandlers(handlers);

        engine::Files::HoldWrites(true);
        partner.SpendCurrency(60);
        partner.SpendCurrency(60);
        partner.GetCurrencyBalance();
        for (int i = 0; i < 3; ++i)
            partner.FrameTick();
        EXPECT_TRUE(told.empty()) << "told before the spend is on the disk";
        if (r.writeFails) { // a folder stands where the file goes
            std::filesystem::remove(file);
            std::filesystem::create_directories(file / "inside");
        }
        engine::Files::HoldWrites(false);
        engine::Files::FlushWrites();
        if (r.writeFails) { // the file is back for the second spend, as the failed write left it
            std::filesystem::remove_all(file);
            ASSERT_TRUE(engine::Files::WriteText(file, R"({"currency": "Coins", "balance": 100})"));
        }
        for (int i = 0; i < 3; ++i) {
            engine::Files::FlushWrites();
            partner.FrameTick();
        }
        EXPECT_EQ(told, r.told);
        EXPECT_NE(engine::Files::ReadText(file).value_or("").find(r.left), std::string::npos);
    }

    // Taken down with a spend on its way (the game does so before it quits), it tells the spend first.
    std::vector<std::string> told;
    {
        auto partner = std::make_unique<platform::LocalOfferWallService>(file);
        platform::OfferWallHandlers handlers;
        handlers.spent = [&](const std::string&, int b) { told.push_back("spent " + std::to_string(b)); };
        partner->SetHandlers(handlers);
        engine::Files::HoldWrites(true);
        partner->SpendCurrency(40);
        partner->FrameTick();
        EXPECT_TRUE(told.empty());
    }
    EXPECT_EQ(told, std::vector<std::string>{"spent 0"});
    engine::Files::HoldWrites(false);
}

// The wrapper's debug page: the spend button takes whole numbers of 0 or more, and a request from the
// page is logged with its answer.
TEST(OfferWallTest, TheDebugPageSpendsWholeAmountsAndLogsItsRequests) {
    OfferWallWorld w(false);
    w.Connect();
    auto* page = w.tj->gameObject()->AddComponent<TJPage>();
    engine::GuiContext gui{800, 1000};
    page->Init();
    const auto token = engine::Gui::AddDrawer([page] { page->Draw(engine::Rect(0, 0, 800, 1000)); });
    for (const auto& [text, enabled] :
         std::vector<std::pair<std::string, bool>>{{"0", true}, {"-1", false}, {"x", false}, {"", false}}) {
        page->cpCurrencyToSpend = text;
        gui.Frame(1.0f / 60);
        const auto* button = gui.Find("Spend " + text + " currency", engine::GuiItem::Kind::Button);
        ASSERT_NE(button, nullptr) << text;
        EXPECT_EQ(button->enabled, enabled) << text;
    }
    page->cpPlacement = "free";
    PressGuiControl(gui, "Request placement\n\"free\"");
    w.world->Frames(3);
    engine::Gui::RemoveDrawer(token);
    const std::string& log = page->LogView().ShownText();
    EXPECT_NE(log.find("Requesting placement free"), std::string::npos) << log;
    EXPECT_NE(log.find("Received placement free"), std::string::npos) << log;
    EXPECT_NE(log.find("OnPlacementBecameAvailableEvent free"), std::string::npos) << log;
}

// The older generation: switched off it is the inactive variant that nothing starts; working, it stays
// unconnected without a consent state of its own, and once given one connects through TJ within a second.
TEST(OfferWallTest, TheOlderGenerationConnectsOnlyWithItsOwnConsent) {
    for (bool disabled : {true, false}) {
        SCOPED_TRACE(disabled);
        OfferWallWorld w(false);
        auto* manager = w.world->Add<TJManager>("TJManager");
        manager->android.disabled = disabled;
        manager->android.appId = "older-app";
        w.world->Add<TapjoyAutoInit>("TapjoyAutoInit");
        w.Connect();
        w.world->Frames(120);
        TJSystem* system = TJManager::system();
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->isDummy(), disabled);
        EXPECT_FALSE(system->isInitialised()) << "no consent state of its own";
        EXPECT_FALSE(system->RequestPlacement("free", {}));
        system->SetUserConsent(true);
        w.world->Frames(64);
        EXPECT_EQ(system->isInitialised(), !disabled);
        if (disabled) continue;
        std::vector<std::string> heard;
        TJSystem::onPlacementBecameAvailable.Subscribe(system,
                                                       [&](const std::string& n) { heard.push_back(n); });
        EXPECT_TRUE(system->RequestPlacement("free", {}));
        w.world->Frames(3);
        EXPECT_TRUE(system->IsPlacementAvailable("free"));
        EXPECT_EQ(heard, std::vector<std::string>{"free"});
    }
}

} // namespace
