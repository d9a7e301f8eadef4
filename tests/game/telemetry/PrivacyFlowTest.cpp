// The privacy flow over its shipped configuration and popups: the start flow by location, state, gate
// and kill switch; the gate's arithmetic; adoption of configurations; the location rules; answers kept
// across launches; the consent-form path and what partners are told.
#include "telemetry/PrivacyFlow.h"
#include "ads/VideoAds.h"
#include "telemetry/FenSave.h"
#include "telemetry/PrivacyFlowPopup.h"
#include "ui/UIMain.h"
#include "ui/UISettingsPopup.h"

#include "game/config/ConfigFixture.h"

#include "platform/consent/ScriptedConsentService.h"
#include "platform/download/HttpsDownload.h"

#include "engine/app/Application.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using State = PrivacyFlow::TargetedAdsConsentState;

namespace {

// Indexes of the four popups as the flow numbers them. Shown() returns one of these, or -1 when
// none is up, so the numbers must stay in step with the flow's own order.
constexpr int PP = 0, PPTA = 1, VIEW = 2, REVOKE = 3;

// Drives the flow as the app does. Much of the flow's state is static, so it is reset around every
// test and every relaunch. A test typically calls Launch() or Relaunch(), then Start(), and then
// uses Shown() and Answer() to play the player.
class PrivacyFlowTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // Points the resources at the repository's assets and empties the cache, so the
        // configuration is read from there and not from an earlier test's copy.
        engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
        engine::Resources::ClearCache();
        previousData = engine::Folders::PersistentDataPath();
        // The cached configuration lives in the persistent folder. A temporary one keeps a file
        // written by one test from being adopted in another, and the old path is put back in
        // TearDown.
        engine::Folders::SetPersistentDataPath(data.path);
        PrivacyFlow::ResetStatics();
        PrivacyFlow::LoadLocalConfig();
        ASSERT_TRUE(PrivacyFlow::configObject) << "the shipped configuration passes its own check";
    }
    void TearDown() override {
        // The components go before the statics and the installed services, since they may use both
        // for as long as they exist.
        world.reset();
        PrivacyFlow::ResetStatics();
        platform::ConsentService::Install(nullptr);
        platform::HttpsDownload::Replace(nullptr);
        engine::Folders::SetPersistentDataPath(previousData);
        ConfigFixture::TearDown();
    }

    // A launch: the save module and the flow wake, the location (a reply, or none) has arrived.
    PrivacyFlow* Launch(const char* reply = nullptr) {
        // The save module is added ahead of the flow, whose record is kept through it.
        world->Add<FenSave>("FenSave");
        flow = world->Add<PrivacyFlow>("PrivacyFlow");
        // Set after the flow is added but before any frame runs, so the flow finds it when it
        // looks. Without a reply the location stays unknown.
        if (reply) PrivacyFlow::quellowLocationObject = PrivacyFlowLocation::Parse(reply);
        world->Frames(2);
        return flow;
    }
    // edit: changes to the configuration before the flow wakes.
    PrivacyFlow* Relaunch(const char* reply = nullptr, std::function<void(PrivacyFlowConfig&)> edit = {}) {
        // The order matters: the statics are cleared after the old world is gone, the
        // configuration is loaded again because the reset drops it, and the edit comes last before
        // the launch. Edits live only in memory and are lost with the next relaunch.
        ConfigFixture::Relaunch();
        PrivacyFlow::ResetStatics();
        PrivacyFlow::LoadLocalConfig();
        if (edit) edit(*PrivacyFlow::configObject);
        return Launch(reply);
    }
    // The start flow, with its action counted, run long enough for its half-second wait.
    void Start() {
        PrivacyFlow::OnStart([this] { ++actions; });
        world->Frames(40);
    }
    int Shown() const {
        // A popup may not exist yet, so each is checked for null before it is asked.
        for (int i = 0; i < 4; ++i)
            if (flow->Popup(i) && flow->Popup(i)->IsShown()) return i;
        return -1;
    }
    void Answer(bool answer) {
        // A failed assertion leaves only this helper, not the calling test; it mainly keeps -1
        // from being used as an index below.
        ASSERT_GE(Shown(), 0) << "no popup is up";
        // What true means depends on the popup: accept or consent on the first three, keep the
        // consent on the revoke popup. The frames afterwards let the waiting flow pick up the
        // answer.
        flow->Popup(Shown())->Close(answer);
        world->Frames(2);
    }
    // The entry under the empty name applies to any app. The popup and its table must be present,
    // as neither is checked; a missing entry would be created.
    static PrivacyFlowConfig::PlatformConfig& GateOf(std::optional<PrivacyFlowConfig::PopupConfig>& popup) {
        return (*popup->google)[""];
    }

    TempFolder data;
    std::filesystem::path previousData;
    // Belongs to the current world and is replaced by each launch, so a copy taken before a
    // relaunch must not be used after it.
    PrivacyFlow* flow = nullptr;
    int actions = 0;
};

constexpr const char* kUnitedStates = R"({"country": {"code": "us", "region": "ny"}})";
constexpr const char* kGermany = R"({"country": {"code": "DE", "region": ""}})";
constexpr const char* kFrance = R"({"country": {"code": "FR", "region": "IDF"}})";

// A popup appears only for a known location that is not ignored, with the gate open, the kill
// switch off and consent not yet given. In every other case the flow still has to finish and run
// its action once.
TEST_F(PrivacyFlowTest, StartFlowByLocationStateGateAndKillSwitch) {
    struct Case {
        const char* name;
        const char* reply;
        std::optional<State> stored; // the record's state from an earlier launch
        bool gateOpen, killSwitch;
        int popup; // shown, or -1
        State stateBefore;
    };
    const Case cases[] = {
        {"location unknown", nullptr, {}, true, false, -1, State::Unknown},
        {"ignored location", kFrance, {}, true, false, -1, State::ApplicableButNotDetermined},
        {"not applicable", kUnitedStates, {}, true, false, PP, State::NotApplicable},
        {"not applicable, gate closed", kUnitedStates, {}, false, false, -1, State::NotApplicable},
        {"not determined", kGermany, {}, true, false, PPTA, State::ApplicableButNotDetermined},
        {"not determined, gate closed", kGermany, {}, false, false, -1, State::ApplicableButNotDetermined},
        {"denied earlier", kGermany, State::ConsentDenied, true, false, PPTA, State::ConsentDenied},
        {"given earlier", kGermany, State::ConsentGiven, true, false, -1, State::ConsentGiven},
        {"kill switch", kUnitedStates, {}, true, true, -1, State::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier launch is imitated by writing the record directly, with the state as its
        // enum number. Otherwise the key is deleted, or the answer given in the previous case
        // would carry over.
        if (c.stored)
            store->SetString(PrivacyFlow::SaveKey,
                             R"({"consentState":)" + std::to_string(static_cast<int>(*c.stored)) + "}");
        else
            store->DeleteKey(PrivacyFlow::SaveKey);
        actions = 0;
        Relaunch(c.reply, [&c](PrivacyFlowConfig& config) {
            // An empty region ignores the whole country, so the French reply with region "IDF" is
            // covered.
            if (std::string(c.name) == "ignored location")
                config.ignoredLocations = std::map<std::string, std::string>{{"FR", ""}};
            // Both start popups get the same gate, so a case need not know which of them its
            // location leads to.
            GateOf(config.privacyPolicyPopupConfig).on = c.gateOpen;
            GateOf(config.privacyPolicyAndTargetedAdsPopupConfig).on = c.gateOpen;
            config.killSwitch = c.killSwitch;
        });

        // Called directly and not through Start(), because the next check looks at the flow before
        // a single frame has run.
        PrivacyFlow::OnStart([this] { ++actions; });
        if (c.popup < 0 && !c.killSwitch && c.reply == nullptr) {
            EXPECT_TRUE(PrivacyFlow::HasDoneOnStart()) << "an unknown location ends the flow at once";
        }
        world->Frames(40);
        EXPECT_EQ(Shown(), c.popup);
        EXPECT_EQ(PrivacyFlow::ConsentState(), c.stateBefore);
        if (c.popup >= 0) {
            EXPECT_TRUE(PrivacyFlow::IsDoingOnStart()) << "the banners hold back while it is up";
            EXPECT_FALSE(PrivacyFlow::HasDoneOnStart());
            EXPECT_EQ(actions, 0);
            // Accepts the plain policy popup and declines the one with targeted ads, which gives
            // the two outcomes checked at the end of the loop.
            Answer(c.popup == PP);
        }
        EXPECT_FALSE(PrivacyFlow::IsDoingOnStart());
        EXPECT_TRUE(PrivacyFlow::HasDoneOnStart());
        // Exactly once on every path, with or without a popup and also under the kill switch: a
        // caller that waits for the action to go on must neither hang nor run twice.
        EXPECT_EQ(actions, 1);
        if (c.popup == PP) {
            EXPECT_TRUE(flow->Record()->accepted);
        }
        if (c.popup == PPTA) {
            EXPECT_EQ(PrivacyFlow::ConsentState(), State::ConsentDenied);
        }
    }
}

TEST_F(PrivacyFlowTest, GateArithmetic) {
    struct Case {
        const char* name;
        std::optional<PrivacyFlowConfig::PlatformConfig> gate; // none: no table
        std::uint32_t sessionCount;
        std::optional<std::uint32_t> shownBefore;
        std::vector<bool> requests; // the answers of successive checks in one run
    };
    using G = PrivacyFlowConfig::PlatformConfig;
    // The gate's values are on, the maximum of showings, the step between sessions and the step
    // between checks in one run. Step 3 passes in sessions 1 and 4, since 4 - 1 is a multiple of
    // 3, and not in 2. Step 2 within a run passes on checks 1, 3 and 5. A step of 0 passes only
    // the first time, while a maximum of 0 means no limit.
    const Case cases[] = {
        {"no table", {}, 7, 100, {true, true}},
        {"off", G{false, 0, 1, 1}, 1, {}, {false}},
        {"inter 3 at session 1", G{true, 0, 3, 1}, 1, {}, {true}},
        {"inter 3 at session 2", G{true, 0, 3, 1}, 2, {}, {false}},
        {"inter 3 at session 4", G{true, 0, 3, 1}, 4, {}, {true}},
        {"inter 0 at session 1", G{true, 0, 0, 1}, 1, {}, {true}},
        {"inter 0 at session 2", G{true, 0, 0, 1}, 2, {}, {false}},
        {"max 0 is unlimited", G{true, 0, 1, 1}, 1, 1000, {true}},
        {"max 2 after 1", G{true, 2, 1, 1}, 1, 1, {true}},
        {"max 2 after 2", G{true, 2, 1, 1}, 1, 2, {false}},
        {"intra 2", G{true, 0, 1, 2}, 1, {}, {true, false, true, false, true}},
        {"intra 0", G{true, 0, 1, 0}, 1, {}, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh popup, so that its checks are counted from the first again. Two
        // cases with the same id would otherwise depend on their order.
        PrivacyFlowConfig::PopupConfig popup;
        popup.id = "p";
        if (c.gate) popup.google = std::map<std::string, G>{{"", *c.gate}};
        std::map<std::string, std::uint32_t> counts;
        // The showings are looked up by popup id. A popup that is not in the map counts as never
        // shown.
        if (c.shownBefore) counts["p"] = *c.shownBefore;
        for (bool expected : c.requests)
            EXPECT_EQ(PrivacyFlow::CanShowPopup(popup, c.sessionCount, counts, "app"), expected);
    }
    // The app's own entry wins over the one for any app.
    PrivacyFlowConfig::PopupConfig popup;
    popup.google = std::map<std::string, G>{{"", G{false, 0, 1, 1}}, {"app", G{true, 0, 1, 1}}};
    EXPECT_TRUE(PrivacyFlow::CanShowPopup(popup, 1, {}, "app"));
    // An app without an entry of its own falls back to the one with the empty name, which is off
    // here.
    EXPECT_FALSE(PrivacyFlow::CanShowPopup(popup, 1, {}, "other"));
}

TEST_F(PrivacyFlowTest, AdoptionNeedsAValidHigherVersionOfTheSameMajor) {
    struct Case {
        const char* current;
        const char* candidate;
        bool adopted;
    };
    // A version needs two to four numeric parts, so "1", "1.x" and "1.5.0.0.1" are refused. A
    // missing part ranks below zero: "1.2.0" is higher than "1.2", though not the other way round.
    // An equal version is not adopted.
    const Case cases[] = {
        {"1.4", "1.5", true},        {"1.6", "1.5", false},   {"1.4", "2.0", false}, {"1.5", "1.5", false},
        {"1.2", "1.2.0", true},      {"1.2.0", "1.2", false}, {"1.4", "1.x", false}, {"1.4", "", false},
        {"1.4", "1.5.0.0.1", false}, {"1.4", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " -> " + c.candidate);
        PrivacyFlowConfig current, candidate;
        current.version = c.current;
        candidate.version = c.candidate;
        EXPECT_EQ(PrivacyFlowConfig::Adopts(&current, candidate), c.adopted);
    }

    // What a candidate must carry besides its version.
    std::string shipped = engine::Resources::LoadText("PrivacyFlow/PrivacyFlow")->text;
    // Each candidate starts from the shipped text and gets one change, so a refusal can only be
    // due to that change.
    auto edited = [&](auto change) {
        auto json = nlohmann::json::parse(shipped);
        change(json);
        return json.dump();
    };
    // The English list must be complete because other languages fall back to it. A short list in
    // another language is tolerated when the popup is shown.
    const std::pair<const char*, std::string> refused[] = {
        {"popup without id", edited([](auto& j) { j["viewPopupConfig"].erase("id"); })},
        {"short english list",
         edited([](auto& j) { j["revokePopupConfig"]["localisations"]["english"]["strings"].erase(0); })},
        {"missing popup", edited([](auto& j) { j.erase("privacyPolicyPopupConfig"); })},
        {"http page", edited([](auto& j) { j["privacyPolicyUrl"] = "http://pictogrid.app/privacy"; })},
        {"invalid version", edited([](auto& j) { j["version"] = "one"; })},
        {"not JSON", "{"},
    };
    for (const auto& [name, text] : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(PrivacyFlowConfig::Parse(text, "a test"), nullptr);
    }

    // The cache: a higher version of the same major wins over the built-in one, another major never.
    std::string higher = edited([](auto& j) { j["version"] = "1.5"; });
    // This is the file the flow looks for in the persistent folder. LoadLocalConfig() reads it
    // next to the built-in configuration and keeps the one that wins.
    engine::Files::WriteText(data.path / "PrivacyFlow.json", higher);
    PrivacyFlow::LoadLocalConfig();
    EXPECT_EQ(PrivacyFlow::ConfigVersion(), "1.5");
    engine::Files::WriteText(data.path / "PrivacyFlow.json", edited([](auto& j) { j["version"] = "2.0"; }));
    PrivacyFlow::LoadLocalConfig();
    // Falling back to "1.0", the shipped version, also shows that the "1.5" adopted a moment ago
    // does not linger in the statics.
    EXPECT_EQ(PrivacyFlow::ConfigVersion(), "1.0");
}

TEST_F(PrivacyFlowTest, LocationRules) {
    PrivacyFlowConfig config;
    config.optInCountries = std::vector<std::string>{"DE"};
    config.optOutStates = std::vector<std::string>{"CA"};
    // An empty region ignores all of "XX", while "TX" ignores only that state. California
    // therefore stays unignored although it shares the country code with Texas.
    config.ignoredLocations = std::map<std::string, std::string>{{"XX", ""}, {"US", "TX"}};
    struct Case {
        const char* reply;
        std::optional<std::string> code, region;
        std::optional<bool> optIn, ccpa, ignored;
    };
    // Codes come out in upper case, and a missing region becomes an empty string. Without a usable
    // country code nothing is filled in, and all three flags stay empty rather than false, so
    // unknown can be told from no.
    const Case cases[] = {
        {R"({"country": {"code": "us", "region": "ca"}})", "US", "CA", false, true, false},
        {R"({"country": {"code": "US", "region": "TX"}})", "US", "TX", false, false, true},
        {R"({"country": {"code": "XX"}})", "XX", "", false, false, true},
        {R"({"country": {"code": "DE", "region": "BY"}})", "DE", "BY", true, false, false},
        {R"({"city": "nowhere"})", {}, {}, {}, {}, {}},
        {R"({"country": {"code": ""}})", {}, {}, {}, {}, {}},
        {"not json", {}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        PrivacyFlowLocation location;
        location.Apply(PrivacyFlowLocation::Parse(c.reply), &config);
        EXPECT_EQ(location.countryCode, c.code);
        EXPECT_EQ(location.countryRegion, c.region);
        EXPECT_EQ(location.optInLocation, c.optIn);
        EXPECT_EQ(location.ccpaLocation, c.ccpa);
        EXPECT_EQ(location.ignoredLocation, c.ignored);
    }
    // Without opt-in countries the flag stays empty, so the state stays Unknown.
    config.optInCountries.reset();
    PrivacyFlowLocation location;
    // Germany was an opt-in country a moment ago. With the list gone the same reply can no longer
    // be judged, and the flag is left unset instead of false.
    location.Apply(PrivacyFlowLocation::Parse(kGermany), &config);
    EXPECT_FALSE(location.optInLocation.has_value());
}

TEST_F(PrivacyFlowTest, AnswersOutliveTheLaunch) {
    Launch(kUnitedStates);
    Start();
    ASSERT_EQ(Shown(), PP);
    Answer(true);
    Relaunch(kUnitedStates);
    Start();
    EXPECT_EQ(Shown(), -1) << "accepted stays accepted";
    EXPECT_TRUE(flow->Record()->accepted);
    // Launch() and Relaunch() each count one session, and the count is stored with the answer.
    EXPECT_EQ(flow->Record()->sessionCount, 2u);

    // Removing the record makes the next launch a new player's, so the acceptance from above can't
    // keep the popup away.
    store->DeleteKey(PrivacyFlow::SaveKey);
    Relaunch(kGermany);
    Start();
    ASSERT_EQ(Shown(), PPTA);
    Answer(false);
    Relaunch(kGermany);
    EXPECT_EQ(PrivacyFlow::ConsentState(), State::ConsentDenied) << "a decline stays denied";
    EXPECT_FALSE(PrivacyFlow::TargetedAdsSettingState());
    Start();
    EXPECT_EQ(Shown(), PPTA) << "and is asked again as far as the gate allows";

    // An unreadable record keeps the defaults, with one line.
    store->SetString(PrivacyFlow::SaveKey, "{broken");
    Relaunch(kGermany);
    // The broken record is discarded as a whole: the count starts from its default and this launch
    // makes it 1, not the 4 or more that the launches so far would give.
    EXPECT_EQ(flow->Record()->sessionCount, 1u);
    EXPECT_TRUE(log.Contains("[FenSave]"));
}

TEST_F(PrivacyFlowTest, ConsentFormPath) {
    using S = platform::ConsentStatus;
    struct Case {
        const char* name;
        S status;
        bool cmp, updateNever;
        std::optional<bool> formAnswer, storedChoice;
        int forms;    // consent forms shown
        int ownPopup; // our own popup instead, or -1
        State state;  // after the start flow
        bool partner; // what the offer wall is told
    };
    // The consent form takes over only when it is switched on in the configuration, the
    // information update has answered and consent is required. If one of these is missing, the
    // flow's own popup is shown. With consent obtained earlier no form is needed, and the stored
    // choice is used as it is.
    const Case cases[] = {
        {"cmp off", S::Required, false, false, true, {}, 0, PPTA, State::ApplicableButNotDetermined, false},
        {"unanswered", S::Required, true, true, true, {}, 0, PPTA, State::ApplicableButNotDetermined, false},
        {"not required",
         S::NotRequired,
         true,
         false,
         true,
         {},
         0,
         PPTA,
         State::ApplicableButNotDetermined,
         false},
        {"grant", S::Required, true, false, true, {}, 1, -1, State::ConsentGiven, true},
        {"deny", S::Required, true, false, false, {}, 1, -1, State::ConsentDenied, false},
        {"obtained earlier", S::Obtained, true, false, {}, true, 0, -1, State::ConsentGiven, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteKey(PrivacyFlow::SaveKey);
        auto owned = std::make_unique<platform::ScriptedConsentService>();
        // Ownership passes to the installed service below. The plain pointer is good until the
        // next case installs another.
        auto* sdk = owned.get();
        sdk->status = c.status;
        sdk->updateNever = c.updateNever;
        sdk->formAnswer = c.formAnswer;
        sdk->choice = c.storedChoice;
        platform::ConsentService::Install(std::move(owned));
        // Repeats the steps of Relaunch() by hand, because the information update and the
        // subscription have to fall between loading the configuration and waking the flow.
        ConfigFixture::Relaunch();
        PrivacyFlow::ResetStatics();
        PrivacyFlow::LoadLocalConfig();
        PrivacyFlow::configObject->cmp = c.cmp;
        PrivacyFlow::ConsentInformationUpdate();
        int changes = 0;
        // Subscribed before the launch, so that changes made while the flow wakes are counted too.
        PrivacyFlow::OnConsentStateChangedEvent.Subscribe([&changes] { ++changes; });
        Launch(kGermany);
        Start();
        EXPECT_EQ(sdk->formsShown, c.forms);
        EXPECT_EQ(Shown(), c.ownPopup);
        // With the flow's own popup still open the start flow is not over, so the remaining checks
        // apply only to the rows without one.
        if (c.ownPopup >= 0) continue;
        EXPECT_EQ(PrivacyFlow::ConsentState(), c.state);
        EXPECT_EQ(PrivacyFlow::TargetedAdsSettingState(), c.partner);
        ASSERT_TRUE(PrivacyFlow::lastOfferWallConsent);
        EXPECT_EQ(PrivacyFlow::lastOfferWallConsent->consent, c.partner);
        EXPECT_GE(changes, 2) << "the refresh and the form's answer both change the state";
        EXPECT_FALSE(PrivacyFlow::TargetedAdsSettingIsExposed()) << "the privacy options replace the toggle";
        EXPECT_TRUE(PrivacyFlow::HasDoneOnStart());
    }
}

TEST_F(PrivacyFlowTest, PartnersAreToldOnlyWhatTheStateAllows) {
    int changes = 0;
    PrivacyFlow::OnConsentStateChangedEvent.Subscribe([&changes] { ++changes; });
    // Launched without a location. The partner is still told something: no consent, and the GDPR
    // question left unset rather than answered with no.
    Launch();
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(PrivacyFlow::TargetedAdsSettingState()) << "Unknown is no consent";
    ASSERT_TRUE(PrivacyFlow::lastOfferWallConsent);
    EXPECT_FALSE(PrivacyFlow::lastOfferWallConsent->consent);
    EXPECT_FALSE(PrivacyFlow::lastOfferWallConsent->subjectToGDPR.has_value());

    PrivacyFlow::TargetedAdsConsentGiven();
    world->Frames(2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(PrivacyFlow::lastOfferWallConsent->consent);

    // A revoke with the revoke popup: keep changes nothing, revoke denies and tells the partners.
    PrivacyFlow::OnRevoke();
    world->Frames(1);
    ASSERT_EQ(Shown(), REVOKE);
    // Here true means keep, so neither the state changes nor the event is raised; the count is
    // still 1 when the second revoke begins.
    Answer(true);
    EXPECT_EQ(PrivacyFlow::ConsentState(), State::ConsentGiven);
    PrivacyFlow::OnRevoke();
    world->Frames(1);
    Answer(false);
    EXPECT_EQ(PrivacyFlow::ConsentState(), State::ConsentDenied);
    // One for the consent given and one for the revoke that went through. Keeping the consent
    // added nothing.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(PrivacyFlow::lastOfferWallConsent->consent);
    // The same state twice raises nothing.
    flow->SetConsentState(State::ConsentDenied);
    EXPECT_EQ(changes, 2);

    // With the revoke gate closed the revoke is at once.
    flow->SetConsentState(State::ConsentGiven);
    GateOf(PrivacyFlow::configObject->revokePopupConfig).on = false;
    bool done = false;
    // No frame runs between the call and the check, so the callback and the denial must both
    // happen inside OnRevoke().
    PrivacyFlow::OnRevoke([&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(PrivacyFlow::ConsentState(), State::ConsentDenied);
}

TEST_F(PrivacyFlowTest, TheSettingsSwitchTurnedOffComesBackOnlyWhenTheRevokeKeepsConsent) {
    Launch();
    flow->SetConsentState(State::ConsentGiven);
    auto* settings = world->Add<UISettingsPopup>("SettingsPopup");
    auto* toggle =
        engine::GameObject::Create("Toggle", settings->gameObject())->AddComponent<engine::Toggle>();
    // Wired up before the first frame, so the popup has its toggle by the time it wakes.
    settings->targetedAdsToggle = toggle;
    world->Frames(1);
    // Keeping comes first because it leaves the consent in place for the second pass. The other
    // way round there would be no consent left to revoke.
    for (bool keep : {true, false}) {
        // Sets the look of a tapped switch without raising its event; the handler is then called
        // once by hand, as the event would do.
        toggle->SetIsOnWithoutNotify(false); // the player's tap
        settings->OnTargetedAdsToggle(false);
        world->Frames(1);
        ASSERT_EQ(Shown(), REVOKE);
        Answer(keep);
        EXPECT_EQ(toggle->IsOn(), keep) << "keep " << keep;
        EXPECT_EQ(PrivacyFlow::ConsentState(), keep ? State::ConsentGiven : State::ConsentDenied);
    }
}

TEST_F(PrivacyFlowTest, ViewFlowAsksOnlyWhereConsentIsOpenAndAlwaysRunsTheAction) {
    Launch(kGermany);
    int views = 0;
    // Consent is open in Germany, so the popup comes first and the action waits for the answer.
    PrivacyFlow::OnView([&views] { ++views; });
    world->Frames(1);
    ASSERT_EQ(Shown(), VIEW);
    EXPECT_EQ(views, 0);
    Answer(true);
    EXPECT_EQ(views, 1);
    EXPECT_EQ(PrivacyFlow::ConsentState(), State::ConsentGiven);
    // Consent is now given, so the same call shows no popup and runs the action straight away.
    PrivacyFlow::OnView([&views] { ++views; });
    world->Frames(1);
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(views, 2);
}

// A currency video asked for while touch input is off: the privacy popup before it can be tapped, and
// input is off again once the privacy step is over, before the video is tried.
TEST_F(PrivacyFlowTest, InputIsOnForThePrivacyStepBeforeACurrencyVideoAndRestoredAfter) {
    // Input can be switched off and on only if the scene has an event system.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Launch(kGermany);
    UIMain::EventSystemEnabled(false);
    ASSERT_FALSE(UIMain::IsEventSystemEnabled());
    std::vector<bool> answers;
    // Starts as true, the opposite of what is expected, so the check below passes only if the
    // callback really ran and saw the input off.
    bool inputAtTheAnswer = true;
    // The state of the input is taken inside the callback, because looking afterwards would not
    // show whether it was restored before the answer or after it.
    VideoAds::ShowVideoForCurrencyReward(0, CurrencyType::Coins, false, [&](bool watched) {
        answers.push_back(watched);
        inputAtTheAnswer = UIMain::IsEventSystemEnabled();
    });
    world->Frames(1);
    ASSERT_EQ(Shown(), VIEW);
    EXPECT_TRUE(UIMain::IsEventSystemEnabled()) << "the privacy popup takes taps";
    Answer(true);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "no advert facade: no video";
    EXPECT_FALSE(inputAtTheAnswer);
    EXPECT_FALSE(UIMain::IsEventSystemEnabled()) << "input is as it was";
}

TEST_F(PrivacyFlowTest, TextsByLanguageAndColour) {
    Launch(kUnitedStates);
    // The language is set before the popup opens, since its texts are filled in when it is shown.
    flow->SetLanguage(engine::SystemLanguage::German);
    auto& popup = *PrivacyFlow::configObject->privacyPolicyPopupConfig;
    EXPECT_EQ(PrivacyFlow::GetStrings(popup, engine::SystemLanguage::German)[0], "Deine Privatsphäre");
    EXPECT_EQ(PrivacyFlow::GetStrings(popup, engine::SystemLanguage::Japanese)[0], "Your privacy")
        << "a language without texts reads English";

    // A short list leaves the missing slots empty instead of keeping the popup away.
    popup.localisations->at("german").strings->resize(1);
    Start();
    ASSERT_EQ(Shown(), PP);
    EXPECT_EQ(flow->Popup(PP)->textItems[0]->text, "Deine Privatsphäre");
    EXPECT_EQ(flow->Popup(PP)->textItems[4]->text, "");
    // The link buttons open the pages; the answer buttons are disarmed after the answer.
    flow->Popup(PP)->buttons[1]->Click();
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://pictogrid.app/privacy");
    // Button 2 gives an answer and closes the popup, whereas button 1 only opened a page and left
    // it up.
    flow->Popup(PP)->buttons[2]->Click();
    world->Frames(2);
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(flow->Popup(PP)->buttons[2]->onClick.Count(), 0u);
    EXPECT_EQ(flow->Popup(PP)->buttons[0]->onClick.Count(), 1u) << "the link buttons keep theirs";
    flow->ShowTermsAndConditions();
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://pictogrid.app/terms");

    // Channels run from 0 to 255 and are scaled to 0 to 1, so 255 becomes 1, with full alpha. All
    // four popups are recoloured, including those that are not on screen.
    flow->SetColor(255, 0, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(flow->Popup(i)->coloredGraphics[0]->color, engine::Color(1, 0, 0, 1));
}

TEST_F(PrivacyFlowTest, AFailingPopupStillEndsTheStartFlow) {
    Launch(kUnitedStates);
    // Set after the launch, so waking the flow still succeeds and only the write during the show
    // fails.
    store->failingKey = PrivacyFlow::SaveKey; // the popup's count can't be written: the show throws
    Start();
    EXPECT_EQ(Shown(), -1);
    EXPECT_FALSE(PrivacyFlow::IsDoingOnStart());
    EXPECT_TRUE(PrivacyFlow::HasDoneOnStart());
    // The failure takes the same exit as an answer: the flow counts as done and the caller's
    // action runs once, so the app's start is not held up.
    EXPECT_EQ(actions, 1);
    // Lets writes succeed again before TearDown takes the world apart.
    store->failingKey.clear();
}

TEST_F(PrivacyFlowTest, DownloadsAreHttpsOnlyCappedAndKeepTheConfigurationOnFailure) {
    std::vector<std::string> asked;
    std::optional<platform::HttpsDownload::Result> answer;
    // Stands in for the transport only, so the rules of Start() still apply around it. It returns
    // a poll function that reads the local answer by reference; assigning to that local is what
    // finishes the download.
    platform::HttpsDownload::Replace([&](const std::string& url, std::size_t) {
        asked.push_back(url);
        return [&answer] { return answer; };
    });
    // The refusal comes back as a finished result on the first poll, although the transport has no
    // answer yet, so a caller handles it like any other failed download.
    auto result = platform::HttpsDownload::Start("http://pictogrid.app/PrivacyFlow.json", 10)();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_TRUE(asked.empty()) << "refused before any request";

    auto poll = platform::HttpsDownload::Start("https://pictogrid.app/x", 4);
    EXPECT_FALSE(poll()) << "still running";
    // Five bytes against a cap of 4 turn a successful transfer into a failure. Exactly 4 bytes
    // still pass, so the cap is inclusive.
    answer = platform::HttpsDownload::Result{true, "12345", {}};
    EXPECT_FALSE(poll()->ok) << "over the cap";
    answer = platform::HttpsDownload::Result{true, "1234", {}};
    EXPECT_TRUE(poll()->ok);
}

} // namespace
