// The boot overlay and "Main" on the fixed-step player: the order of the start-up, what a first and a
// later launch show, the launch link's fetch and the bounded remote-config wait.
#include "BootFixture.h"

#include "foundation/Main.h"
#include "foundation/Settings.h"
#include "foundation/text/StringTable.h"
#include "online/BootMoreGames.h"
#include "puzzle/Progress.h"
#include "telemetry/Analytics.h"
#include "telemetry/InternalAnalytics.h"
#include "ui/PopupAssistant.h"

#include "platform/remoteconfig/LocalRemoteConfigService.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using Op = platform::ScriptedRemoteConfigService::Operation;
using Outcome = platform::ScriptedRemoteConfigService::Outcome;
using platform::RemoteConfigAvailability;
using platform::RemoteConfigTaskStatus;

namespace {

// An object of the overlay, shown or hidden.
engine::GameObject* Overlay(const char* path) {
    // Looks the overlay up again on each call, since a new launch replaces it. EXPECT is used
    // because ASSERT can't be used in a function that returns a value. Callers dereference the
    // result at once, so call this only while the overlay exists.
    Boot* boot = Boot::Find();
    engine::GameObject* found = boot ? boot->gameObject()->Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    return found;
}

} // namespace

// Main waits for two independent flags, finishedAWS for the per-version file and finishedFirebase
// for remote config. Running both orders shows that neither flag alone is enough, whichever comes
// last.
TEST_F(BootFixture, MainLoadsOnlyOnceBothConfigurationStepsHaveEnded) {
    struct Case {
        const char* name;
        bool downloadFirst; // the per-version file answers before remote config is done
    };
    for (Case c : {Case{"download first", true}, Case{"remote config first", false}}) {
        SCOPED_TRACE(c.name);
        auto* rc = InstallRemoteConfig();
        // Download first: the fetch outlasts the download's own 10-second limit (inside the step's 15),
        // so the download has ended by then however long a loaded machine keeps the answer coming.
        const int fetchFrames =
            c.downloadFirst ? static_cast<int>((Boot::RemoteConfigTimeLimitSeconds - 2) / kStep) : 6;
        // With the 15-second limit, (15 - 2) / 0.016 gives 812 frames, just under 13 seconds:
        // later than the download's 10 seconds, yet early enough for remote config to end as
        // Activated and not TimedOut.
        rc->SetOutcome(Op::Fetch, {RemoteConfigTaskStatus::Completed, fetchFrames});
        // Set before Launch, because the boot may ask for the file from its first frames. While
        // held, the server keeps its answer back, so the download can't end first in the second
        // case.
        server.Hold(!c.downloadFirst);
        Launch();

        if (c.downloadFirst) {
            ASSERT_TRUE(FramesUntil([&] { return boot->finishedAWS; }, 2000));
            EXPECT_FALSE(boot->finishedFirebase);
            EXPECT_FALSE(MainLoaded());
            ASSERT_TRUE(FramesUntil([&] { return boot->finishedFirebase; }, 2000));
        } else {
            // Twice the 6 frames of the fetch, which leaves room for the other remote-config calls
            // around it.
            Frames(12);
            EXPECT_TRUE(boot->finishedFirebase);
            EXPECT_FALSE(boot->finishedAWS);
            EXPECT_FALSE(MainLoaded()) << "Main loaded before the download ended";
            server.Hold(false);
            ASSERT_TRUE(FramesUntil([&] { return boot->finishedAWS; }, 2000));
        }
        EXPECT_EQ(boot->RemoteConfigResult(), Boot::RemoteConfigOutcome::Activated);
        // Both flags are set by now, so Main has to follow within two frames. Its own objects get
        // one frame more before they are checked.
        Frames(2);
        EXPECT_TRUE(MainLoaded());
        Frames(1);
        EXPECT_TRUE(Main::InstanceExists());
        EXPECT_TRUE(StringTable::Instance()->initialised());
    }
}

TEST_F(BootFixture, FirstLaunchRemovesTheOverlayOneSecondAfterMainLoaded) {
    // A missing per-version file must not hold up the start: the download step still ends and Main
    // loads.
    server.Serve(404, "");
    Launch();
    ASSERT_TRUE(FramesUntil([] { return MainLoaded(); }, 2000));
    ASSERT_TRUE(boot->MainLoadedFrame());
    // A copy of the frame number, as the boot object goes away later in this test.
    std::int64_t loaded = *boot->MainLoadedFrame();
    EXPECT_EQ(InternalAnalytics::Instance()->GetLaunchCount(), 1);

    // Counts from the frame Main loaded in, not from the current one, because FramesUntil may have
    // run past it. If Main loaded in frame 300 and this is frame 301, 57 frames run, ending at 58
    // x 0.016 = 0.928 seconds after the load.
    Frames(static_cast<int>(loaded + 58 - engine::Time::FrameCount())); // 0.93 s later
    EXPECT_TRUE(Boot::InstanceExists());
    EXPECT_TRUE(Overlay("Loading")->ActiveSelf());
    // 66 frames after the load are 1.056 seconds.
    Frames(8); // past 1 s: removed at once, the mode buttons never shown
    EXPECT_FALSE(Boot::InstanceExists());
    EXPECT_EQ(engine::GameObject::FindInScenes("Boot"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST_F(BootFixture, LaterLaunchOffersTheModeButtons) {
    struct Case {
        const char* name;
        int chapter;
        bool shOpen;
        bool mixupShown;
    };
    const Case cases[] = {
        {"early chapter", 12, false, false},
        {"past chapter 40", 41, false, true},
        {"split-word mode open", 46, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlives each launch, so the saves of the case before have to go before this
        // case writes its own. All of them must be stored before Launch, when the game reads them.
        engine::KeyValueStore::Instance()->DeleteAll();
        Stored("InternalAnalytics.3", R"({"launchCount": 1})");
        // A chapter has 16 puzzles, so chapter 12 starts at 16 x 11 + 1 = 177, and 177 to 179 are
        // the ones done.
        int first = 16 * (c.chapter - 1) + 1; // three puzzles of the current chapter are done
        Stored("Progress.8", "{\"currentChapter\": " + std::to_string(c.chapter) +
                                 ", \"completedPuzzles\": [" + std::to_string(first) + "," +
                                 std::to_string(first + 1) + "," + std::to_string(first + 2) +
                                 "], \"shardplay\": {\"open\": " + (c.shOpen ? "true" : "false") + "}}");
        InstallRemoteConfig();
        Launch(MapOfChapters(46));
        ASSERT_TRUE(FramesUntil([] { return MainLoaded(); }, 2000));
        // 70 frames are 1.12 seconds, past the point at which a first launch removes the overlay.
        // The stored launch count makes this a later launch, so the overlay must stay and offer
        // its buttons.
        Frames(70);

        ASSERT_TRUE(Boot::InstanceExists());
        EXPECT_FALSE(Overlay("Loading")->ActiveSelf());
        EXPECT_TRUE(Overlay("ModeButtons")->ActiveSelf());
        EXPECT_TRUE(Overlay("ModeButtons/Classic")->ActiveSelf());
        // The second mode's button depends on the chapter and not on the mode being open: it shows
        // at chapter 41 with the mode still closed, where tapping it explains how to unlock it.
        EXPECT_EQ(Overlay("ModeButtons/Mixup")->ActiveSelf(), c.mixupShown);
        EXPECT_EQ(Overlay("ModeButtons/Classic/Label")->GetComponent<engine::Text>()->text, "Classic");
        // chapters below the current one count as complete: 16 x (chapter - 1) + 3 of 16 x 46
        EXPECT_EQ(Overlay("ModeButtons/ClassicStats")->GetComponent<engine::Text>()->text,
                  std::to_string(16 * (c.chapter - 1) + 3) + "/736 completed");
        EXPECT_TRUE(Overlay("MoreGames")->GetComponent<BootMoreGames>()->IsShowing());
        // the buttons breathe between full and half opacity
        float a = Overlay("ModeButtons")->GetComponent<engine::CanvasGroup>()->alpha;
        EXPECT_LT(a, 1.0f);
        EXPECT_GE(a, 0.5f);
    }
}

TEST_F(BootFixture, ModeButtonsPickTheMapAndRemoveTheOverlay) {
    struct Case {
        const char* name;
        const char* button;
        bool shOpen;
        Settings::MapMode expected;
        const char* message; // the message that follows, none for ""
    };
    // A player who opens the split-word map for the first time is welcomed, once the overlay is gone.
    const Case cases[] = {
        {"classic", "ModeButtons/Classic", false, Settings::MapMode::Classic, ""},
        {"mixup open", "ModeButtons/Mixup", true, Settings::MapMode::Mixup, "sh_welcome"},
        {"mixup still closed", "ModeButtons/Mixup", false, Settings::MapMode::Classic, "unlock_mixup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::KeyValueStore::Instance()->DeleteAll();
        // The last message is static and survives a new player, so without this a message from the
        // case before could pass for this one's.
        PopupAssistant::ClearLastBasicPopup();
        // DeleteAll also removed the entry SetUp had stored, so it is written again to keep the
        // reminders' explainer from holding up the scene.
        ExplainerAnswered();
        Stored("InternalAnalytics.3", R"({"launchCount": 3})");
        // Stores the mode opposite to the expected one, so the check passes only if the tap really
        // changes the setting. In the last case, tapping the closed mode has to end on Classic
        // even though the other one was stored.
        Stored("Settings.3",
               c.expected == Settings::MapMode::Mixup ? R"({"mapMode": 0})" : R"({"mapMode": 1})");
        Stored("Progress.8", std::string(R"({"currentChapter": 41, "shardplay": {"open": )") +
                                 (c.shOpen ? "true" : "false") + "}}");
        InstallRemoteConfig();
        Launch(MapOfChapters(46));
        ASSERT_TRUE(FramesUntil([] { return MainLoaded(); }, 2000));
        Frames(70);
        ASSERT_TRUE(Boot::InstanceExists());

        Overlay(c.button)->GetComponent<engine::Button>()->Click();
        // One frame is enough for the tap to take the overlay away. The message is checked a few
        // frames later, because it waits until the overlay is gone.
        Frames(1);
        EXPECT_FALSE(Boot::InstanceExists());
        EXPECT_EQ(Settings::Instance()->mapMode(), c.expected);
        EXPECT_EQ(engine::Audio::Recorder()->Played().back(), "ButtonForward");
        Frames(3);
        // Compares presence both ways, so a message that shouldn't appear fails the case just as a
        // missing one does.
        EXPECT_EQ(PopupAssistant::LastBasicPopup().has_value(), *c.message != 0);
        if (*c.message) {
            EXPECT_EQ(PopupAssistant::LastBasicPopup()->message, *StringTable::Get(c.message));
        }
    }
}

// With the rcfetch parameter the fetch is given an expiry of zero, so cached values are never
// fresh enough. Without it no expiry is passed at all, which leaves the choice to the service.
TEST_F(BootFixture, RcfetchInTheLaunchLinkFetchesPastTheCache) {
    struct Case {
        const char* link;
        bool zeroExpiry;
    };
    for (Case c :
         {Case{"pictogrid://open?rcfetch", true}, Case{"pictogrid://open", false}, Case{"", false}}) {
        SCOPED_TRACE(c.link);
        // Has to be set before Launch, since the link is consulted when the boot starts its fetch.
        engine::Application::AbsoluteURL(c.link);
        auto* rc = InstallRemoteConfig();
        Launch();
        ASSERT_TRUE(FramesUntil([&] { return boot->finishedFirebase; }));
        // Exactly one, so the link changes how the fetch is made and doesn't add a second one.
        ASSERT_EQ(rc->CountOf(Op::Fetch), 1);
        for (const auto& call : rc->Calls()) {
            if (call.operation == Op::Fetch) {
                EXPECT_EQ(call.cacheExpiration.has_value(), c.zeroExpiry);
                if (c.zeroExpiry) {
                    EXPECT_EQ(*call.cacheExpiration, engine::TimeSpan::Zero());
                }
            }
            if (call.operation == Op::SetConfigSettings) {
                // 10 seconds, below the step's own limit, so a slow fetch can fail by itself
                // before the boot gives up on the whole step.
                EXPECT_EQ(call.settings.fetchTimeoutInMilliseconds, 10'000u);
            }
        }
    }
}

TEST_F(BootFixture, RemoteConfigStepEndsWithinItsTimeLimit) {
    struct Case {
        const char* name;
        RemoteConfigAvailability availability;
        Outcome settings;
        Boot::RemoteConfigOutcome expected;
        // Time since the player's start by which the step must have ended. The cases that time out
        // get 0.1 seconds past the limit, while outright failures have to be noticed within 0.2
        // seconds rather than waiting the limit out.
        double endsBy; // seconds
    };
    const Case cases[] = {
        {"platform never comes up",
         RemoteConfigAvailability::Starting,
         {},
         Boot::RemoteConfigOutcome::TimedOut,
         Boot::RemoteConfigTimeLimitSeconds + 0.1},
        {"settings never answer", RemoteConfigAvailability::Available, Outcome::Never(),
         Boot::RemoteConfigOutcome::TimedOut, Boot::RemoteConfigTimeLimitSeconds + 0.1},
        {"platform fails", RemoteConfigAvailability::Unavailable, {}, Boot::RemoteConfigOutcome::Failed, 0.2},
        {"settings refused",
         RemoteConfigAvailability::Available,
         {RemoteConfigTaskStatus::Faulted, 1},
         Boot::RemoteConfigOutcome::Failed,
         0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rc = InstallRemoteConfig(c.availability);
        rc->SetOutcome(Op::SetConfigSettings, c.settings);
        Launch();
        if (c.expected == Boot::RemoteConfigOutcome::TimedOut) {
            // (15 - 0.2) / 0.016 is about 925 frames, or 14.8 seconds, when the step must still be
            // waiting. With the check after the loop, this pins its end between 14.8 and 15.1
            // seconds.
            Frames(static_cast<int>((Boot::RemoteConfigTimeLimitSeconds - 0.2) / kStep));
            EXPECT_FALSE(boot->finishedFirebase) << "ended before its time limit";
        }
        // Runs on the player's clock and stops at the deadline even if the step hasn't ended, so a
        // step that hangs fails the check below instead of looping forever.
        while (engine::Time::RealtimeSinceStartup() < c.endsBy && !boot->finishedFirebase)
            Frames(1);
        EXPECT_TRUE(boot->finishedFirebase);
        EXPECT_EQ(boot->RemoteConfigResult(), c.expected);
        // Main also needs the download, which takes real time on the loopback server, hence
        // FramesUntil and not a fixed number of frames.
        EXPECT_TRUE(FramesUntil([] { return MainLoaded(); }, 2000)) << "the game must go on";
    }
}

TEST_F(BootFixture, MissingRemoteConfigWrapperEndsTheStepAsFailed) {
    Launch();
    // Removed straight after Launch, before a frame has run, so the boot finds no wrapper when it
    // comes to this step. It has to log that and end as Failed, without an exception and without
    // waiting for its time limit.
    engine::Object::Destroy(engine::GameObject::FindInScenes("FrbsRemoteConfig"));
    ASSERT_TRUE(FramesUntil([] { return MainLoaded(); }, 2000));
    EXPECT_EQ(boot->RemoteConfigResult(), Boot::RemoteConfigOutcome::Failed);
    EXPECT_TRUE(log.Contains("[Boot] Remote config: no remote-config wrapper"));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST_F(BootFixture, GermanShowsOnlyTheGermanTitleAndNoProgressLines) {
    // The preference is stored and loaded before Launch, because the titles are checked before a
    // single frame has run.
    store->SetString(Localisation::PreferredLanguageKey, "German");
    Stored("InternalAnalytics.3", R"({"launchCount": 1})");
    Localisation::Load(engine::SystemLanguage::German);
    Launch();
    EXPECT_TRUE(Overlay("Titles/German")->ActiveSelf());
    for (const char* other : {"Titles/Spanish", "Titles/French", "Titles/Italian"})
        EXPECT_FALSE(Overlay(other)->ActiveSelf()) << other;
    EXPECT_EQ(Overlay("Titles/German")->GetComponent<engine::Text>()->text, "Bilderkreuzworträtsel");
    ASSERT_TRUE(FramesUntil([] { return MainLoaded(); }, 2000));
    Frames(70);
    // The stored launch count makes this a later launch, where an English game shows its progress
    // line, so it is the language that hides it here.
    EXPECT_FALSE(Overlay("ModeButtons/ClassicStats")->ActiveSelf());
    EXPECT_FALSE(Overlay("ModeButtons/MixupStats")->ActiveSelf());
    EXPECT_EQ(Overlay("ModeButtons/Classic/Label")->GetComponent<engine::Text>()->text, "Klassisch");
}

TEST_F(BootFixture, MainSetsUpTheRunAndHandlesLinks) {
    const std::string webhook = "http://127.0.0.1:9/secret-hook";
    InstallRemoteConfig()->SetServerValues({{"slackWebhook", webhook}});
    engine::Application::AbsoluteURL("pictogrid://open?sendinfotoslack");
    Launch();
    // Set by hand before Main exists, so the check further down shows that Main applies its own
    // rate over whatever was there.
    player->TargetFrameRate(30);
    ASSERT_TRUE(FramesUntil([] { return MainLoaded(); }, 2000));
    EXPECT_FALSE(log.Contains("[Main] OnDeepLinkActivated"))
        << "links are handled from the frame after the start";
    Frames(1);
    EXPECT_EQ(player->TargetFrameRate(), Main::TargetFrameRate);
    EXPECT_TRUE(log.Contains("[Main] OnDeepLinkActivated: pictogrid://open?sendinfotoslack"));
    // Only a development build tries to post. Even there the address is refused before anything is
    // sent, and the refusal has to be logged without quoting the address.
    if (engine::Application::IsDevelopmentBuild()) {
        EXPECT_TRUE(log.Contains("[Main] SendInfoToSlack"));
        EXPECT_TRUE(log.Contains("[Main] ConnectionError The webhook address is not allowed"));
    } else {
        EXPECT_TRUE(log.Contains("development builds only"));
    }
    // Goes through the whole log, including the lines of the boot and of the refused post, as the
    // webhook's address must not appear in a single one.
    for (const auto& line : log.lines)
        EXPECT_EQ(line.text.find("secret-hook"), std::string::npos) << line.text;

    // A link arriving while the game runs.
    engine::Application::ActivateDeepLink("pictogrid://puzzle/12");
    EXPECT_TRUE(log.Contains("[Main] OnDeepLinkActivated: pictogrid://puzzle/12"));
    // The same link again posts nothing more this run.
    engine::Application::ActivateDeepLink("pictogrid://open?sendinfotoslack");
    // Counts lines equal to the whole text, so that lines which merely mention the link aren't
    // taken for posts. The launch link already made the one attempt of this run, so a development
    // build stays at 1 and others at 0.
    int posts = 0;
    for (const auto& line : log.lines)
        if (line.text == "[Main] SendInfoToSlack") ++posts;
    EXPECT_EQ(posts, engine::Application::IsDevelopmentBuild() ? 1 : 0);
}

TEST(MainLinks, OnlyTheGamesOwnSendInfoLinkAsksForAPost) {
    // The link has to start with the game's own scheme, in whatever letter case, and carry the
    // word as a whole parameter of its query, in any position. A longer word, the word in the
    // path, or the game's link tucked inside another site's query doesn't count.
    const std::pair<const char*, bool> cases[] = {
        {"pictogrid://open?sendinfotoslack", true},
        {"PictoGrid://open?rcfetch&sendinfotoslack", true},
        {"pictogrid://open?sendinfotoslack&rcfetch", true},
        {"pictogrid://open?nosendinfotoslack", false},
        {"pictogrid://open?sendinfotoslackx", false},
        {"pictogrid://open?rcfetch", false},
        {"pictogrid://puzzle/sendinfotoslack", false},
        {"https://example.com/open?sendinfotoslack", false},
        {"https://example.com/?next=pictogrid://open?sendinfotoslack", false},
        {"sendinfotoslack", false},
        {"", false},
    };
    for (const auto& [link, posts] : cases)
        EXPECT_EQ(Main::IsSendInfoLink(link), posts) << link;
}

TEST_F(BootFixture, CrossPromotionTapsAreReported) {
    // The event log is static, so events from earlier tests have to go before the last one is
    // read.
    Analytics::ClearLoggedEvents();
    Launch();
    Frames(1);
    EXPECT_FALSE(Overlay("MoreGames")->GetComponent<BootMoreGames>()->IsShowing()) << "hidden while booting";
    // Raises the tap's event directly, because the panel is hidden at this stage. The report must
    // not depend on Main having been loaded.
    BootMoreGames::onClick.Raise(CrossPromo::Game::WordGrove);
    ASSERT_FALSE(Analytics::LoggedEvents().empty());
    EXPECT_EQ(Analytics::LoggedEvents().back().name, "dev.MoreGames");
    EXPECT_EQ(Analytics::LoggedEvents().back().parameters.at("boot"), "WordGrove");
    ASSERT_TRUE(FramesUntil([] { return MainLoaded(); }, 2000));
    Frames(2);
    // Once Main is loaded, a tap also plays the button's sound.
    BootMoreGames::onClick.Raise(CrossPromo::Game::LetterFall);
    EXPECT_EQ(engine::Audio::Recorder()->Played().back(), "ButtonForward");
}

// On the desktop nothing of the two steps waits on a network when offline: the local remote config
// answers every call at once and the download is skipped, so both steps end on the boot's first frame.
TEST_F(BootFixture, LocalAnswersEndBothStepsInTheFrameTheyAreAsked) {
    // Has to come before Launch, which installs the scripted service only when there is none. The
    // named file doesn't exist, and the local service must still end as Activated.
    platform::RemoteConfigService::Install(
        std::make_unique<platform::LocalRemoteConfigService>(assets.path / "no-remote-config.json"));
    engine::Application::InternetReachability(engine::NetworkReachability::NotReachable);
    Launch();
    // A single frame and no real time in between, so a step that waited for even one more frame
    // would fail here.
    Frames(1);
    EXPECT_TRUE(boot->finishedFirebase);
    EXPECT_TRUE(boot->finishedAWS);
    EXPECT_EQ(boot->RemoteConfigResult(), Boot::RemoteConfigOutcome::Activated);
}
