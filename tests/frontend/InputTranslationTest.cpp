/*
 * Checks how raw input becomes InputEvents, by two routes. SdlEventPump translates SDL events,
 * using a Letterbox to turn window points, whose y runs down, into screen points, whose y runs up
 * from the lower edge of the game's area. InputScript parses text into events that are asked for
 * by frame number. The pump keeps state between calls (fingers held, focus, pause and the flags
 * its Take methods read), so the order of the Translate calls matters.
 */
#include "frontend/InputScript.h"
#include "frontend/Letterbox.h"
#include "frontend/SdlEventPump.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

using namespace frontend;
using engine::Rect;
using engine::Vector2;
using K = InputEvent::Kind;

TEST(Letterbox, KeepsTheCanvasAspectAndMapsWindowPointsToScreenPoints) {
    struct Case {
        Vector2 output, window;
        Rect area;
    };
    const float portrait = 9.0f / 16.0f;
    // The area is the largest 9:16 rectangle that fits the output, centred: at 1000 by 960 it is
    // 960 * 9 / 16 = 540 wide, leaving (1000 - 540) / 2 = 230 on each side; at 540 by 1200 it is
    // 960 high, leaving 120 above and below.
    for (const Case& c : {
             Case{{540, 960}, {540, 960}, {0, 0, 540, 960}},     // exact
             Case{{1000, 960}, {1000, 960}, {230, 0, 540, 960}}, // wide: bars at the sides
             Case{{540, 1200}, {540, 1200}, {0, 120, 540, 960}}, // tall: bars above and below
             Case{{1080, 1920}, {540, 960}, {0, 0, 1080, 1920}}, // high-DPI: twice the pixels
         }) {
        Letterbox box(c.output, c.window, portrait);
        EXPECT_EQ(box.Area(), c.area);
    }
    Letterbox wide({1000, 960}, {1000, 960}, portrait);
    EXPECT_EQ(wide.WindowToScreen({230, 960}), Vector2(0, 0)); // lower-left corner of the game
    // The bar's width comes off x and y is flipped: 770 - 230 = 540 and 960 - 0 = 960.
    EXPECT_EQ(wide.WindowToScreen({770, 0}), Vector2(540, 960));
    // Normalized points span the whole output, bars included: 0.5 * 1000 - 230 = 270.
    EXPECT_EQ(wide.NormalizedToScreen({0.5f, 0.5f}), Vector2(270, 480));
    // GUI points count y down from the top, so 950 becomes 960 - 950 = 10.
    EXPECT_EQ(wide.ScreenToGui({10, 950}), Vector2(10, 10));
    Letterbox hidpi({1080, 1920}, {540, 960}, portrait);
    // Window points are scaled to output pixels, here by 1080 / 540 = 2: x is 270 * 2 = 540 and y
    // is (960 - 480) * 2 = 960.
    EXPECT_EQ(hidpi.WindowToScreen({270, 480}), Vector2(540, 960));
}

TEST(InputScript, ReadsEveryKindOfLineAndSkipsBadOnesWithALogLine) {
    std::vector<std::string> logged;
    auto t = engine::Debug::logMessageReceived.Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) { logged.push_back(text); });
    engine::Debug::SetConsoleEnabled(false);
    auto script = InputScript::Parse("# a tap and a drag\n"
                                     "3 down 0 540 960\n"
                                     "4 move 0 600.5 900\n"
                                     "5 up 0 600.5 900\n"
                                     "\n"
                                     "6 tap Canvas/Home/Play Button\n"
                                     "7 back\n"
                                     "8 focus off\n"
                                     "9 pause on\n"
                                     "10 screenshot shots/home screen.png\n"
                                     "11 quit\n"
                                     "11 wheel 540 900 -2.5\n"
                                     "12 down 0 1\n"                        // too few numbers
                                     "12 wheel 540 900\n"                   // no lines
                                     "x quit\n"                             // no frame
                                     "0 quit\n"                             // frames count from 1
                                     "13 focus maybe\n"                     // neither on nor off
                                     "14 jump\n"                            // unknown
                                     "15 back now\n"                        // trailing words
                                     "9223372036854775806 tap Far/Away\n"); // past any run

    // Done ahead of the first ASSERT, whose early return would otherwise leave the console off and
    // a subscriber holding a reference to a destroyed vector.
    engine::Debug::SetConsoleEnabled(true);
    engine::Debug::logMessageReceived.Unsubscribe(t);
    // The comment and the blank line are dropped silently; of the other eighteen lines ten parse
    // and eight are logged.
    ASSERT_EQ(script.Lines().size(), 10u);
    EXPECT_EQ(logged.size(), 8u);
    // Line numbers count the comment and the blank line too, so the first bad line is the
    // thirteenth.
    EXPECT_NE(logged[0].find("Line 13"), std::string::npos);

    auto f4 = script.EventsFor(4);
    ASSERT_EQ(f4.size(), 1u);
    EXPECT_EQ(f4[0].kind, K::PointerMove);
    EXPECT_EQ(f4[0].position, Vector2(600.5f, 900));
    auto f6 = script.EventsFor(6), f7 = script.EventsFor(7);
    ASSERT_EQ(f6.size(), 1u);
    EXPECT_EQ(f6[0].text, "Canvas/Home/Play Button");
    // A tap is two events: the press in its own frame with on false, the release a frame later
    // with on true.
    EXPECT_FALSE(f6[0].on);
    ASSERT_EQ(f7.size(), 2u); // the tap's release comes first in the next frame
    EXPECT_EQ(f7[0].kind, K::Tap);
    EXPECT_TRUE(f7[0].on);
    EXPECT_EQ(f7[1].kind, K::Back);
    EXPECT_FALSE(script.EventsFor(8)[0].on);
    EXPECT_TRUE(script.EventsFor(9)[0].on);
    EXPECT_EQ(script.EventsFor(10)[0].text, "shots/home screen.png");
    EXPECT_EQ(script.EventsFor(11)[0].kind, K::Quit);
    auto wheel = script.EventsFor(11)[1];
    EXPECT_EQ(wheel.kind, K::Scroll);
    EXPECT_EQ(wheel.position, Vector2(540, 900));
    EXPECT_EQ(wheel.delta, Vector2(0, -2.5f));
    EXPECT_EQ(script.LastFrame(), 11);
}

TEST(InputScript, TypedTextAndLinksKeepTheirSpaces) {
    // The argument runs to the end of the line, spaces included. A backslash followed by b in the
    // script becomes one backspace character, so frame 3 types two of them and then "ed".
    auto script = InputScript::Parse("2 type My reward did not arrive.\n"
                                     "3 type \\b\\bed\n"
                                     "4 link pictogrid://support/hsxa/grant-100\n"
                                     "5 type\n"   // nothing to type
                                     "6 link\n"); // no link
    ASSERT_EQ(script.Lines().size(), 3u);
    EXPECT_EQ(script.EventsFor(2)[0].kind, InputEvent::Kind::Type);
    EXPECT_EQ(script.EventsFor(2)[0].text, "My reward did not arrive.");
    EXPECT_EQ(script.EventsFor(3)[0].text, "\b\bed");
    EXPECT_EQ(script.EventsFor(4)[0].kind, InputEvent::Kind::Link);
    EXPECT_EQ(script.EventsFor(4)[0].text, "pictogrid://support/hsxa/grant-100");
}

namespace {
// x and y are fractions of the window counted from its upper-left corner, as SDL reports touches,
// not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}
} // namespace

TEST(SdlEventPump, MouseTouchKeysAndWindowEventsBecomeTheGamesInput) {
    Letterbox box({540, 960}, {540, 960}, 9.0f / 16.0f);
    SdlEventPump pump;
    std::vector<InputEvent> out;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 60;
    pump.Translate(down, box, out);
    SDL_Event copy = down; // SDL's mouse copy of a touch
    copy.button.which = SDL_TOUCH_MOUSEID;
    pump.Translate(copy, box, out);
    // three fingers: ids 1, 2, 3; the second lifts and a new finger takes its id
    pump.Translate(Finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f), box, out);
    pump.Translate(Finger(SDL_FINGERDOWN, 72, 0.25f, 0.25f), box, out);
    pump.Translate(Finger(SDL_FINGERDOWN, 73, 0.75f, 0.75f), box, out);
    pump.Translate(Finger(SDL_FINGERUP, 72, 0.25f, 0.25f), box, out);
    pump.Translate(Finger(SDL_FINGERMOTION, 72, 0.3f, 0.3f), box, out); // lifted: ignored
    pump.Translate(Finger(SDL_FINGERDOWN, 74, 0.1f, 0.1f), box, out);
    // The mouse is pointer 0 and fingers count from 1: 71, 72 and 73 get 1, 2 and 3, and once 72
    // lifts, 74 gets the freed 2 rather than 4. The dropped mouse copy and the lifted finger's
    // motion add nothing to the six.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].kind, K::PointerDown);
    EXPECT_EQ(out[0].pointer, 0);
    EXPECT_EQ(out[0].position, Vector2(100, 900));
    EXPECT_EQ(out[1].pointer, 1);
    EXPECT_EQ(out[1].position, Vector2(270, 480));
    EXPECT_EQ(out[2].pointer, 2);
    EXPECT_EQ(out[3].pointer, 3);
    EXPECT_EQ(out[4].kind, K::PointerUp);
    EXPECT_EQ(out[4].pointer, 2);
    EXPECT_EQ(out[5].pointer, 2);

    out.clear();
    pump.Translate(Key(SDLK_ESCAPE), box, out);
    pump.Translate(Key(SDLK_ESCAPE, true), box, out); // held: once
    pump.Translate(Key(SDLK_AC_BACK), box, out);
    pump.Translate(Key(SDLK_F11), box, out);
    pump.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST), box, out);
    pump.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST), box, out);
    pump.Translate(Window(SDL_WINDOWEVENT_MINIMIZED), box, out);
    pump.Translate(Window(SDL_WINDOWEVENT_RESTORED), box, out);
    pump.Translate(Window(SDL_WINDOWEVENT_RESTORED), box, out); // un-maximising is no resume
    pump.Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED), box, out);
    pump.Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED), box, out);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump.Translate(quit, box, out);
    std::vector<std::pair<K, bool>> seen;
    for (const auto& e : out)
        seen.emplace_back(e.kind, e.on);
    // Twelve calls give seven events: the key repeat, the second focus loss and the second restore
    // change nothing, while F11 and the size change only set flags in the pump.
    EXPECT_EQ(seen, (std::vector<std::pair<K, bool>>{{K::Back, true},
                                                     {K::Back, true},
                                                     {K::Focus, false},
                                                     {K::Pause, true},
                                                     {K::Pause, false},
                                                     {K::Focus, true},
                                                     {K::Quit, true}}));
    // Reading the flag clears it, so one press of F11 toggles once.
    EXPECT_TRUE(pump.TakeFullscreenToggle());
    EXPECT_FALSE(pump.TakeFullscreenToggle());

    // the wheel turned one notch away from the player over (100, 60): the content goes down a twelfth of
    // the 960-pixel screen; a flipped touchpad swipe of half a notch goes the other way
    out.clear();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.mouseX = 100;
    wheel.wheel.mouseY = 60;
    pump.Translate(wheel, box, out);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // The integer y still holds 1, so the 40 expected below shows that the distance comes from
    // preciseY: 960 / 12 * 0.5, with its sign turned by the flipped direction.
    wheel.wheel.preciseY = 0.5f;
    pump.Translate(wheel, box, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, K::Scroll);
    EXPECT_EQ(out[0].position, Vector2(100, 900));
    EXPECT_EQ(out[0].delta, Vector2(0, -80));
    EXPECT_EQ(out[1].delta, Vector2(0, 40));
    // The size change came before out was last cleared; its flag is kept in the pump until it is
    // taken.
    EXPECT_TRUE(pump.TakeResized());
}
