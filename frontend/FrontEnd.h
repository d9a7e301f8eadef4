#pragma once
// The desktop player around the engine: opens the window (unless headless), puts the SDL_mixer sound,
// the real font metrics and the debug GUI in place, and hooks into the player's frame:
//   Input phase (0)    window events and the input script's events of this frame go to the engine's input
//   Draw phase (100)   the debug GUI's pass, then the UI and the GUI drawn into the window and presented;
//                      screenshots asked for this frame are rendered offscreen and written
// A window frame whose picture is the same as the one shown (nothing moved, no debug GUI) is not drawn
// again, so an idle screen costs little; it is redrawn whenever the window asks (exposed, resized). At
// the end the log tells how many frames the window presented.
// With SDL's software renderer, whose picture stays in the window's surface between presents, a frame
// draws again only the part of the picture that changed (a pulsing puzzle, a few stars) and sends only
// that part to the display; the pixels are the same as a full draw's. A frame with the debug GUI is drawn
// whole.
// Two seconds after the player's last input, a screen that only animates (a pulsing button) is drawn at
// half the frame rate.
// Between frames the window waits on its events, not on a timer: a touch, a key or the window's own
// request wakes the next frame at once. Once the picture has stood still for a second with no input
// and no script events to come, frames slow down to a few a second until something moves or an event
// arrives; a running animation changes the picture and keeps the full frame rate.
// Screenshots never need a display: they are drawn by SDL's software renderer into a surface of the
// game's screen size.
#include "frontend/FontLibrary.h"
#include "frontend/InputScript.h"
#include "frontend/PngFile.h"
#include "frontend/SdlEventPump.h"

#include "engine/core/Player.h"
#include "engine/gui/GuiContext.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace frontend {

class Window;
class UiRenderer;
class GuiRenderer;

class FrontEnd {
public:
    // The headless screen: the window's default size.
    static constexpr float kHeadlessWidth = 540, kHeadlessHeight = 960;
    struct Options {
        bool headless = false;
        std::filesystem::path screenshot; // written by Finish
        std::filesystem::path input;      // input script
        // Frames slow down while the picture stands still (off for a run on a fixed step, whose frames
        // stand for game time, not the clock's).
        bool restWhenStill = true;
        engine::Vector2 headlessSize{kHeadlessWidth, kHeadlessHeight};
        long lastFrame = 0; // the frame after which a run of a set number of frames ends (0: none)
    };

    FrontEnd(engine::Player& player, Options options);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // False (logged) when the game can't run as asked: no display for a window, an unreadable script.
    bool Start();
    // After the last frame: writes the --screenshot, when asked. False when it couldn't be written.
    bool Finish();

    // The screen as drawn now, rendered offscreen.
    engine::Texture Capture();
    bool Screenshot(const std::filesystem::path& file);
    // The centre of a widget found by its name path, in screen pixels; none when no such widget is active.
    static std::optional<engine::Vector2> WidgetCentre(const std::string& path);
    // A canvas point (reference resolution of the first root canvas) as a screen point.
    static engine::Vector2 CanvasToScreen(engine::Vector2 canvasPoint);

    // Why the input script failed (its line and what was missing), when it did; the run stops there.
    const std::optional<std::string>& ScriptFailure() const { return scriptFailure_; }

    engine::GuiContext& Gui() { return *gui_; }
    engine::Vector2 ScreenSize() const;

private:
    void Dispatch(InputEvent event);
    // Ends the run: the script no longer matches the screens.
    void FailScript(const InputEvent& event, const std::string& why);
    void OnInput();
    void OnDraw();
    // The player's wait between two window frames.
    void WaitForFrame(double seconds);
    // Once a second: the window lets go of sprites it hasn't drawn for a while.
    void ReleaseIdleSprites();
    // The heap's size in use now, in the log (where the C library can tell it).
    static void LogHeap();

    engine::Player& player_;
    Options options_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<engine::GuiContext> gui_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<UiRenderer> windowUi_;
    std::unique_ptr<GuiRenderer> windowGui_;
    std::optional<InputScript> script_;
    std::optional<std::string> scriptFailure_;
    SdlEventPump pump_;
    std::vector<engine::HookToken> hooks_;
    std::vector<std::filesystem::path> pendingShots_;
    std::map<std::string, engine::Vector2> taps_; // name path -> where its press went down
    long frame_ = 0;
    // What the window shows: a frame that would draw the same picture is not drawn again.
    std::uint64_t shownFingerprint_ = 0;
    bool shownWithGui_ = false; // the debug GUI was drawn over it
    long presents_ = 0;
    bool redraw_ = true;
    double lastInputAt_ = 0;  // the player's last touch, click, wheel or key in the window
    double lastChangeAt_ = 0; // the last frame whose picture changed (or was drawn again)
    double spritesCheckedAt_ = 0;
    // The player's own wait, put back at the end.
    std::function<void(double)> playerSleep_;
    int guiPointer_ = -1; // the pointer the debug GUI follows
};

} // namespace frontend
