// The back key (Escape, or "back" in an input script) on the game's screens and popups: it leaves the
// crossword through its prompt, and does nothing on the home screen, over a popup or in the tutorial.
#include "BootFixture.h"

#include "foundation/device/AndroidBackButton.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIScreens.h"
#include "ui/PopupAssistant.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopup.h"

#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>

namespace {

// A tap as a finger makes it: down on the widget's centre, up there a frame later.
void Tap(engine::Player& player, const char* path) {
    engine::UIServices::ResolveLayout();
    engine::GameObject* o = engine::GameObject::FindInScenes(path);
    ASSERT_NE(o, nullptr) << path;
    auto corners = engine::RectTransform::Of(o)->GetWorldCorners();
    engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::Input::Instance()->PointerDown(0, centre);
    player.RunFrames(1, 0.016);
    engine::Input::Instance()->PointerUp(0, centre);
}

std::string ActivePopup() {
    UIPopup* popup = UIPopup::activePopup.Get();
    return popup ? popup->gameObject()->Name() : "none";
}

std::string ShownScreen() {
    UIScreens* screens = UIScreens::Instance();
    if (screens->homeScreen->visible()) return "home";
    if (screens->puzzleScreen->visible()) return "crossword";
    return "none";
}

} // namespace

TEST_F(BootFixture, BackKeyOnEachScreenAndPopup) {
    Stored("InternalAnalytics.3", R"({"launchCount": 1})");
    Stored("Progress.8", R"({"currentChapter": 1, "completedPuzzles": [8]})");
    InstallRemoteConfig();
    Launch();
    ASSERT_TRUE(FramesUntil([] { return MainLoaded(); }, 2000));
    AndroidBackButton::CreateIfMissing();
    Frames(70);
    Tap(*player, "ModeButtons/Classic");
    Frames(60);

    struct Case {
        const char* where;
        std::function<void()> arrange; // from the state the case before left
        std::string screen;            // after the back key
        std::string popup;
    };
    const std::string prompt = "BasicPopup";
    const Case cases[] = {
        {"home screen", [] {}, "home", "none"},
        {"puzzle popup", [this] { Tap(*player, "Puzzle_5"); }, "home", "PuzzlePopup"},
        {"crossword", [this] { Tap(*player, "PuzzlePopup/Body/Content/PlayButton"); }, "crossword", prompt},
        {"leave prompt", [] {}, "crossword", prompt},
        {"crossword in the tutorial",
         [] {
             UIPopup::activePopup->OnButtonClick(UIPopup::CLOSE);
             Tutorial::isOn = true;
             UIScreens::Instance()->puzzleScreen->Show(false);
         },
         "crossword", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        c.arrange();
        Frames(60);
        engine::Input::Instance()->BackKey();
        Frames(60);
        EXPECT_EQ(ShownScreen(), c.screen);
        EXPECT_EQ(ActivePopup(), c.popup);
    }
    Tutorial::isOn = false;
    ASSERT_TRUE(PopupAssistant::LastBasicPopup());
    EXPECT_EQ(PopupAssistant::LastBasicPopup()->message, StringTable::Get("quit_puzzle").value());

    // the prompt's yes goes home
    PopupAssistant::ClearLastBasicPopup();
    UIScreens::Instance()->puzzleScreen->Show(false);
    Frames(30);
    engine::Input::Instance()->BackKey();
    Frames(60);
    ASSERT_EQ(ActivePopup(), prompt);
    UIPopup::activePopup->OnButtonClick(UIBasicPopup::OK);
    Frames(90);
    EXPECT_EQ(ShownScreen(), "home");
}
