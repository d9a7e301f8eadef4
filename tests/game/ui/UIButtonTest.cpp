/*
 * Checks that a UIButton keeps its engine button and the alpha of its canvas group in step, and
 * that it finds both by itself when they aren't assigned.
 */
#include "UISceneFixture.h"

#include "game/LogCapture.h"

#include "ui/UIButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

class UIButtonTest : public UISceneFixture {};

TEST_F(UIButtonTest, DimsWhileNotInteractable) {
    auto* rt = MakePanel("Play");
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    auto* group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* ui = rt->gameObject()->AddComponent<UIButton>();
    ui->button = button;
    ui->canvasGroup = group;
    ui->nonInteractableAlpha = 0.4f;
    // Set on the engine button, not through the UIButton, so the alpha after the first frame shows
    // that starting picks up the state already there.
    button->Interactable(false);
    Step(); // start
    EXPECT_FLOAT_EQ(group->alpha, 0.4f);
    ui->Interactable(true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    ui->Interactable(false);
    EXPECT_FALSE(ui->Interactable());
    EXPECT_FLOAT_EQ(group->alpha, 0.4f);
}

TEST_F(UIButtonTest, MissingReferencesAreTakenFromTheSceneAndLogged) {
    LogCapture log;
    auto* rt = MakePanel("Hint");
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    auto* label = MakePanel("Label", rt->gameObject());
    auto* group = label->gameObject()->AddComponent<engine::CanvasGroup>();
    // The references are looked up while the component is being added, so the log capture, the
    // button and the child's group must exist before this line.
    auto* ui = rt->gameObject()->AddComponent<UIButton>();
    EXPECT_TRUE(log.Contains("[UIButton.Awake] button is null in UIButton \"Hint\""));
    EXPECT_TRUE(log.Contains("[UIButton.Awake] canvasGroup is null in UIButton \"Hint\""));
    EXPECT_EQ(ui->button.Get(), button);
    EXPECT_EQ(ui->canvasGroup.Get(), group);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 2);
    ui->Interactable(false);
    // nonInteractableAlpha isn't set in this test, so 0.5 is its default.
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 2); // repaired once, for good
}

} // namespace
