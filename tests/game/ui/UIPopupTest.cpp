/*
 * Checks a popup's life from its start through showing, taps and hiding, and what happens when
 * these overlap. Show() and Hide() change the bookkeeping at once, while the body, the fade and
 * the input follow over the next frames, so the tests check right after a call and again after
 * stepping. Results reach the popup's own callback and a static event. A static activePopup names
 * the popup in charge, and much of the testing is about who may clear it and when.
 */
#include "PopupFixture.h"

#include "ui/UIScreen.h"

#include <vector>

namespace {

using V = std::vector<int>;

class UIPopupTest : public PopupFixture {};

// A popup needs two frames before it can be shown: one to find its parts and one to hide. This is
// why the other tests begin with Step(2).
TEST_F(UIPopupTest, EveryPopupIsHiddenOneFrameAfterStartWhateverTheScene) {
    Parts p = MakePopup("Credits");
    ASSERT_TRUE(p.popup->gameObject()->Find("Body")->ActiveSelf());
    Step(); // start: finds its parts, the hide waits a frame
    ASSERT_TRUE(p.popup->canvasGroup);
    ASSERT_TRUE(p.popup->touchBox);
    ASSERT_TRUE(p.popup->content);
    EXPECT_TRUE(BodyActive(p.popup));
    // The content takes no input from the start, even in the frame where the body is still
    // visible.
    EXPECT_FALSE(ContentInput(p.popup));
    Step();
    EXPECT_FALSE(BodyActive(p.popup));
    EXPECT_TRUE(p.popup->CanShow());
    EXPECT_FALSE(p.popup->CanHide());
    // Where the popup was laid out becomes the place it returns to when hidden.
    EXPECT_EQ(p.popup->hiddenPosition, (engine::Vector2{0, 4000}));
}

TEST_F(UIPopupTest, ShowFadeTapsAndHide) {
    Parts p = MakePopup("Settings");
    Step(2);
    V results;
    std::vector<std::pair<UIPopup*, int>> invoked;
    // The event is static and would reach a handler after the test. `sub` is declared after
    // `invoked`, so it is destroyed before the vector its handler writes to.
    Subscription<UIPopup*, int> sub(UIPopup::onInvokedAction, [&](UIPopup* who, int r) {
        invoked.push_back({who, r});
    });
    int shows = 0;
    Subscription<UIPopup*> showSub(UIPopup::onShow, [&](UIPopup*) { ++shows; });
    p.popup->SetAction([&](int r) { results.push_back(r); });

    // The checks up to the next Step() cover what Show() does before it returns: active popup, log
    // key, count, event, hooks and position. The body waits for the next frame.
    p.popup->Show();
    EXPECT_EQ(UIPopup::activePopup.Get(), p.popup);
    EXPECT_TRUE(p.popup->isActive());
    EXPECT_EQ(CustomKey("UIPopup"), "Show Settings");
    EXPECT_EQ(p.popup->showCount, 1);
    EXPECT_EQ(shows, 1);
    // Texts are filled before the body comes up.
    EXPECT_EQ(p.popup->hooks, (std::vector<std::string>{"Refresh hidden", "OnShow"}));
    EXPECT_EQ(engine::RectTransform::Of(p.popup->gameObject())->AnchoredPosition(), (engine::Vector2{0, 0}));
    EXPECT_FALSE(BodyActive(p.popup));

    Step();
    EXPECT_TRUE(BodyActive(p.popup));
    EXPECT_FLOAT_EQ(Alpha(p.popup), 0.0f);
    Step(5);
    EXPECT_GT(Alpha(p.popup), 0.2f);
    EXPECT_LT(Alpha(p.popup), 0.8f);
    // The content grows past its full size during the fade-in and settles back to 1 by the end.
    EXPECT_GT(ContentScale(p.popup), 1.02f); // near the top of the pop
    EXPECT_LE(ContentScale(p.popup), 1.03f);

    // Taps during the fade-in go nowhere.
    Tap(BackgroundPoint());
    Tap(Center(p.ok));
    EXPECT_TRUE(results.empty());

    Step(12);
    EXPECT_FLOAT_EQ(Alpha(p.popup), 1.0f);
    EXPECT_FLOAT_EQ(ContentScale(p.popup), 1.0f);
    EXPECT_TRUE(ContentInput(p.popup));

    Tap(BackgroundPoint());
    Tap(Center(p.ok));
    // The background reports CLOSE and the button OK, in the order tapped. The two taps during the
    // fade-in must not turn up here late.
    EXPECT_EQ(results, (V{UIPopup::CLOSE, TestPopup::OK}));
    ASSERT_EQ(invoked.size(), 2u);
    EXPECT_EQ(invoked[0].first, p.popup);
    EXPECT_EQ(invoked[1].second, TestPopup::OK);

    bool done = false;
    // The callback runs when the fade-out is over, after the body is switched off and activePopup
    // is cleared.
    p.popup->Hide([&] {
        done = true;
        EXPECT_EQ(UIPopup::activePopup.Get(), nullptr); // follow-ups can open from here
        EXPECT_FALSE(BodyActive(p.popup));
    });
    EXPECT_EQ(CustomKey("UIPopup"), "Hide Settings");
    EXPECT_FALSE(ContentInput(p.popup));
    // Hide() has already switched the content's input off, so this tap adds no result.
    Tap(Center(p.ok)); // during the fade-out
    EXPECT_EQ(results.size(), 2u);
    EXPECT_FALSE(done);
    Step(15);
    EXPECT_TRUE(done);
    EXPECT_FALSE(BodyActive(p.popup));
    EXPECT_FLOAT_EQ(Alpha(p.popup), 0.0f);
    EXPECT_EQ(engine::RectTransform::Of(p.popup->gameObject())->AnchoredPosition(),
              (engine::Vector2{0, 4000}));
    EXPECT_EQ(UIPopup::activePopup.Get(), nullptr);
}

TEST_F(UIPopupTest, AShownPopupCoversTheScreenUnderIt) {
    auto* screenRect = MakeRect("Home", nullptr, {0, 0}, {1080, 1920});
    auto* body = MakeFill("Body", screenRect->gameObject());
    body->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* mapButton = MakePanel("MapButton", body->gameObject(), {0, 0}, {1080, 1920});
    int clicks = 0;
    mapButton->gameObject()->AddComponent<engine::Button>()->onClick.Subscribe([&] { ++clicks; });
    auto* screen = screenRect->gameObject()->AddComponent<UIScreen>();
    Parts p = MakePopup("Basic");
    Step(2);
    screen->Show(false);
    V results;
    p.popup->SetAction([&](int r) { results.push_back(r); });
    // Shows first that the button under the popup does get a tap at this point; the count must
    // then stay at 1.
    Tap(BackgroundPoint());
    EXPECT_EQ(clicks, 1);

    p.popup->Show();
    Step(3);
    Tap(BackgroundPoint()); // fading in: nothing, and nothing gets through
    Step(20);
    Tap(BackgroundPoint());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(results, (V{UIPopup::CLOSE}));
}

TEST_F(UIPopupTest, BackgroundSwitchedOffAndPopupsWithoutCallbackStayQuiet) {
    Parts locked = MakePopup("Locked", true);
    // Gets a hidden place of its own, clear of the first popup's at 4000.
    Parts silent = MakePopup("Silent", false, {0, 8000});
    Step(2);
    int invoked = 0;
    Subscription<UIPopup*, int> sub(UIPopup::onInvokedAction, [&](UIPopup*, int) { ++invoked; });
    V results;
    locked.popup->SetAction([&](int r) { results.push_back(r); });
    locked.popup->Show();
    Step(20);
    // With the touch box disabled the background gives no CLOSE, while the button still works.
    Tap(BackgroundPoint());
    EXPECT_TRUE(results.empty());
    Tap(Center(locked.ok));
    EXPECT_EQ(results, (V{TestPopup::OK}));
    locked.popup->Hide();
    Step(20);

    silent.popup->Show();
    Step(20);
    Tap(BackgroundPoint());
    Tap(Center(silent.ok));
    // Without a callback set, a direct call raises no event either, just like the two taps before
    // it.
    silent.popup->InvokeAction(7);
    EXPECT_EQ(invoked, 1); // only the locked popup's OK
}

TEST_F(UIPopupTest, ActivePopupIsTheOneShownLastAndNotYetHidden) {
    Parts a = MakePopup("A");
    Parts b = MakePopup("B", false, {0, 8000});
    Step(2);

    // A follow-up opened from the hide's completion is the active popup afterwards.
    a.popup->Show();
    Step(20);
    // b becomes active inside a's callback. Were activePopup cleared after the callback instead of
    // before it, b's entry would be lost.
    a.popup->Hide([&] { b.popup->Show(); });
    Step(20);
    EXPECT_EQ(UIPopup::activePopup.Get(), b.popup);
    b.popup->Hide();
    Step(20);
    EXPECT_EQ(UIPopup::activePopup.Get(), nullptr);

    // One shown while another still fades out stays active when that fade-out ends.
    a.popup->Show();
    Step(20);
    a.popup->Hide();
    Step(3);
    // a's fade-out is still running. When it ends, a must find that it is no longer the active
    // popup and leave b's entry alone.
    b.popup->Show();
    Step(20);
    EXPECT_FALSE(BodyActive(a.popup));
    EXPECT_TRUE(BodyActive(b.popup));
    EXPECT_EQ(UIPopup::activePopup.Get(), b.popup);
}

TEST_F(UIPopupTest, ShowDuringTheFadeOutAndHideDuringTheFadeInEndWhereTheLastCallSays) {
    Parts p = MakePopup("Shop");
    Step(2);
    V results;
    p.popup->SetAction([&](int r) { results.push_back(r); });

    // Shown again while fading out: its earlier caller still hears of the hide, and it ends on screen.
    p.popup->Show();
    Step(20);
    int done = 0;
    p.popup->Hide([&] { ++done; });
    Step(3);
    // Ends the interrupted hide on the spot: its callback runs inside this call. The later check
    // for 1 shows that it doesn't run a second time.
    p.popup->Show();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(UIPopup::activePopup.Get(), p.popup);
    Step(30);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(BodyActive(p.popup));
    EXPECT_FLOAT_EQ(Alpha(p.popup), 1.0f);
    EXPECT_EQ(UIPopup::activePopup.Get(), p.popup);
    Tap(BackgroundPoint());
    EXPECT_EQ(results, (V{UIPopup::CLOSE}));

    // Hidden while fading in: it ends hidden, and doesn't take the next fade-in's taps early.
    p.popup->Hide();
    Step(20);
    p.popup->Show();
    Step(4);
    // Comes 4 frames into the fade-in. The rest of that fade must not go on to enable the input or
    // show the body again.
    p.popup->Hide();
    Step(30);
    EXPECT_FALSE(BodyActive(p.popup));
    EXPECT_FALSE(ContentInput(p.popup));
    EXPECT_EQ(UIPopup::activePopup.Get(), nullptr);
    p.popup->Show();
    Step(4);
    // Still fading in, so the tap is dropped. Had the interrupted fade-in left its end pending, it
    // could open the input too soon and add a second CLOSE.
    Tap(BackgroundPoint());
    EXPECT_EQ(results, (V{UIPopup::CLOSE}));
}

} // namespace
