#include "frontend/FrontEnd.h"

#include "engine/io/Files.h"

#include "frontend/FrameFingerprint.h"
#include "frontend/GuiRenderer.h"
#include "frontend/MixerAudioBackend.h"
#include "frontend/TtfTextMeasurer.h"
#include "frontend/UiRenderer.h"
#include "frontend/Window.h"

#include "engine/app/AppFacts.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Folders.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIServices.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace frontend {

using engine::Vector2;

FrontEnd::FrontEnd(engine::Player& player, Options options) : player_(player), options_(std::move(options)) {}

FrontEnd::~FrontEnd() {
    if (window_)
        engine::Debug::Log("[FrontEnd] The window presented " + std::to_string(presents_) + " of " +
                           std::to_string(frame_) + " frames");
    for (auto token : hooks_)
        player_.RemoveFrameHook(token);
    if (playerSleep_) player_.sleepFor = std::move(playerSleep_);
    engine::ScreenCapture::Install({});
    engine::AppFacts::InstallResolutionHandler({});
    if (window_) engine::ImageCodec::KeepSources(false);
    engine::TextMeasurer::SetCurrent(nullptr);
    windowGui_.reset();
    windowUi_.reset();
    window_.reset();
}

Vector2 FrontEnd::ScreenSize() const {
    return window_ ? window_->Box().ScreenSize() : options_.headlessSize;
}

bool FrontEnd::Start() {
    auto assets = engine::Folders::AssetsPath();
    fonts_ = std::make_unique<FontLibrary>(assets / "Fonts");
    if (fonts_->HasDefault()) engine::TextMeasurer::SetCurrent(std::make_shared<TtfTextMeasurer>(*fonts_));
    if (!options_.input.empty()) {
        script_ = InputScript::Load(options_.input);
        if (!script_) return false;
    }
    if (!options_.headless) {
        window_ = Window::Open(engine::Folders::PersistentDataPath());
        if (!window_) return false;
        windowUi_ = std::make_unique<UiRenderer>(window_->Renderer(), *fonts_, assets / "Sprites");
        // SDL's software renderer draws into the window's surface, which keeps its pixels from one
        // present to the next; an accelerated renderer's back buffer doesn't, and is drawn whole.
        SDL_RendererInfo info{};
        SDL_Window* sdlWindow = SDL_RenderGetWindow(window_->Renderer());
        if (SDL_GetRendererInfo(window_->Renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
            sdlWindow)
            if (SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow))
                windowUi_->KeepsPicture(surface->format->format);
        MixerAudioBackend::Install();
        // The window holds a copy of every picture it draws: decoded pictures can then let their pixels
        // go, and decode them again when something reads them (a screenshot, a sticker's silhouette).
        engine::ImageCodec::KeepSources(true);
    }
    Vector2 screen = ScreenSize();
    engine::Display::Size(screen);
    engine::Display::SafeArea({0, 0, screen.x, screen.y});
    // The debug GUI bakes its atlas with a decoder that aborts on a damaged font: it gets the game's
    // font only once SDL_ttf has opened it (which logs the failure), else its own built-in one.
    gui_ = std::make_unique<engine::GuiContext>(
        screen.x, screen.y,
        fonts_->HasDefault() ? assets / "Fonts" / FontLibrary::kDefaultFont : std::filesystem::path{});
    if (window_) {
        windowGui_ = std::make_unique<GuiRenderer>(window_->Renderer(), *gui_);
        pump_.Gui(gui_.get());
        engine::AppFacts::InstallResolutionHandler([this](Vector2 size, bool) {
            window_->Resize(static_cast<int>(size.x), static_cast<int>(size.y));
            return true;
        });
    }
    engine::ScreenCapture::Install(
        [this](const std::filesystem::path& file) {
            pendingShots_.push_back(file);
            return true;
        },
        [this] { return std::make_shared<engine::Texture>(Capture()); });
    engine::UIServices::Install(player_);
    hooks_.push_back(player_.AddFrameHook(
        engine::FramePhase::Input, [this] { OnInput(); }, 0));
    hooks_.push_back(player_.AddFrameHook(
        engine::FramePhase::Draw, [this] { OnDraw(); }, 100));
    if (window_) {
        playerSleep_ = std::exchange(player_.sleepFor, [this](double seconds) { WaitForFrame(seconds); });
        hooks_.push_back(player_.AddFrameHook(
            engine::FramePhase::Draw, [this] { ReleaseIdleSprites(); }, 200));
    }
    engine::Audio::Install(player_);
    return true;
}

bool FrontEnd::Finish() {
    LogHeap();
    if (options_.screenshot.empty()) return true;
    return Screenshot(options_.screenshot);
}

void FrontEnd::LogHeap() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    struct mallinfo2 heap = mallinfo2();
    // in use: small blocks from the arena plus the large ones mapped on their own
    std::size_t used = heap.uordblks + heap.hblkhd;
    engine::Debug::Log("[FrontEnd] Heap in use at the end: " + std::to_string(used / 1024) + " KiB (" +
                       std::to_string(heap.hblkhd / 1024) + " KiB of it in mapped blocks)");
#endif
}

Vector2 FrontEnd::CanvasToScreen(Vector2 p) {
    for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) {
        auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
        if (!scaler || !scaler->Enabled() ||
            scaler->uiScaleMode != engine::CanvasScaler::ScaleMode::ScaleWithScreenSize)
            continue;
        Vector2 ref = scaler->referenceResolution;
        if (ref.x <= 0 || ref.y <= 0) continue;
        // The canvas may cover only the safe area (a banner strip kept clear above it).
        engine::Rect area{0, 0, engine::Display::Width(), engine::Display::Height()};
        if (scaler->fitSafeArea) area = engine::Display::SafeArea();
        return {area.x + p.x * area.width / ref.x, area.y + p.y * area.height / ref.y};
    }
    return p; // no scaled canvas: canvas points are screen points
}

std::optional<Vector2> FrontEnd::WidgetCentre(const std::string& path) {
    engine::UIServices::ResolveLayout();
    engine::GameObject* go = engine::GameObject::FindInScenes(path);
    auto* rt = go ? engine::RectTransform::Of(go) : nullptr;
    if (!rt) return std::nullopt;
    auto corners = rt->GetWorldCorners();
    return Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

void FrontEnd::FailScript(const InputEvent& e, const std::string& why) {
    if (!scriptFailure_) scriptFailure_ = "line " + std::to_string(e.line) + ": " + why;
    engine::Debug::LogError("[FrontEnd] Input script " + *scriptFailure_);
    player_.RequestQuit();
}

void FrontEnd::Dispatch(InputEvent e) {
    using K = InputEvent::Kind;
    engine::Input* input = engine::Input::Instance();
    if (e.kind == K::Tap) {
        // a tap is a press on the widget's centre now and a release there on the next frame
        if (!e.on) {
            auto centre = WidgetCentre(e.text);
            if (!centre) {
                FailScript(e, "no active widget \"" + e.text + "\" to tap");
                return;
            }
            taps_[e.text] = *centre;
            e.kind = K::PointerDown;
            e.position = *centre;
        } else {
            auto it = taps_.find(e.text);
            if (it == taps_.end()) return;
            e.kind = K::PointerUp;
            e.position = it->second;
            taps_.erase(it);
        }
        e.pointer = 0;
    }
    switch (e.kind) {
    case K::PointerDown:
    case K::PointerMove:
    case K::PointerUp: {
        if (e.kind == K::PointerDown) input->PointerDown(e.pointer, e.position);
        if (e.kind == K::PointerMove) input->PointerMove(e.pointer, e.position);
        if (e.kind == K::PointerUp) input->PointerUp(e.pointer, e.position);
        // the debug GUI follows one pointer: the mouse, or the first finger down
        if (e.kind == K::PointerDown && guiPointer_ < 0) guiPointer_ = e.pointer;
        if (e.pointer == guiPointer_ || (e.pointer == 0 && guiPointer_ < 0)) {
            Vector2 screen = ScreenSize();
            gui_->PointerPosition({e.position.x, screen.y - e.position.y});
            // Only a press and a release change the button: a mouse moving with none held hovers (were it
            // taken as held, the GUI would see a press wherever the motion began, and a click there later
            // would only highlight).
            if (e.kind != K::PointerMove) gui_->PointerDown(e.kind == K::PointerDown);
            if (e.kind == K::PointerUp) guiPointer_ = -1;
        }
        break;
    }
    case K::Scroll:
        input->Scroll(e.position, e.delta);
        break;
    case K::Back:
        input->BackKey();
        break;
    case K::Focus:
        input->ApplicationFocus(e.on);
        break;
    case K::Pause:
        input->ApplicationPause(e.on);
        break;
    case K::Quit:
        player_.RequestQuit();
        break;
    case K::Signal:
        // At play speed the store's writer keeps up with the frames; a script runs frames far faster, so
        // the writes of the frames played are waited for first.
        engine::KeyValueStore::FlushInstalled();
        engine::Files::FlushWrites();
        std::raise(e.signal);
        break;
    case K::Screenshot:
        pendingShots_.push_back(e.text);
        break;
    case K::Key:
        if (e.text == "F12") input->DeveloperKey();
        break;
    case K::GuiWheel:
        gui_->Scroll(e.delta.y);
        break;
    case K::GuiTap: {
        // a press on the control's centre as the last GUI pass laid it out, released the frame after
        if (e.on) {
            gui_->PointerDown(false);
            break;
        }
        const engine::GuiItem* item = gui_->Find(e.text, engine::GuiItem::Kind::Button);
        if (!item || !item->enabled) {
            FailScript(e, "no enabled GUI button \"" + e.text + "\"");
            return;
        }
        gui_->PointerPosition(item->rect.Center());
        gui_->PointerDown(true);
        break;
    }
    case K::Type:
        input->TypeText(e.text);
        break;
    case K::Link:
        engine::Application::ActivateDeepLink(e.text);
        break;
    case K::Tap:
        break;
    }
}

void FrontEnd::OnInput() {
    ++frame_;
    if (window_) {
        auto events = pump_.Poll(window_->Box());
        if (pump_.TakeRedraw()) redraw_ = true;
        if (pump_.TakeFullscreenToggle()) {
            window_->ToggleFullscreen();
            redraw_ = true;
        }
        if (pump_.TakeResized()) window_->Resized();
        Vector2 screen = ScreenSize();
        if (!(engine::Display::Size() == screen)) {
            engine::Display::Size(screen);
            engine::Display::SafeArea({0, 0, screen.x, screen.y});
        }
        if (!events.empty()) lastInputAt_ = engine::Time::RealtimeSinceStartup();
        for (auto& e : events)
            Dispatch(std::move(e));
    }
    // A picture taken of a scripted run shows the disk caught up: frames run far faster than the file
    // writer there, and what waits on a write (the offer wall's answers) would show a frame early or late
    // from run to run.
    bool shotDue = !options_.screenshot.empty() && options_.lastFrame > 0 && frame_ == options_.lastFrame;
    auto scripted = script_ ? script_->EventsFor(frame_) : std::vector<InputEvent>{};
    for (const auto& e : scripted)
        shotDue = shotDue || e.kind == InputEvent::Kind::Screenshot;
    if (shotDue) engine::Files::FlushWrites();
    if (script_) {
        for (auto e : scripted) {
            if (e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerMove ||
                e.kind == InputEvent::Kind::PointerUp || e.kind == InputEvent::Kind::Scroll)
                e.position = CanvasToScreen(e.position);
            if (e.kind == InputEvent::Kind::Scroll)
                e.delta = {0, -e.delta.y * SdlEventPump::WheelStep(ScreenSize())};
            Dispatch(std::move(e));
        }
    }
}

void FrontEnd::OnDraw() {
    Vector2 screen = ScreenSize();
    gui_->ScreenSize(screen);
    gui_->Frame(engine::Time::UnscaledDeltaTime());
    if (window_ && !window_->Minimised()) {
        auto items = engine::Canvas::FrameDrawList();
        std::vector<std::uint64_t> shares = FrameFingerprint::Items(items);
        std::uint64_t fingerprint = FrameFingerprint::Of(shares);
        double now = engine::Time::RealtimeSinceStartup();
        // The debug GUI's picture isn't in the fingerprint: a frame with it, or the first without it, is
        // drawn.
        bool withGui = gui_->DrawData() != nullptr;
        bool same = fingerprint == shownFingerprint_ && !withGui && !shownWithGui_;
        bool resting = now - lastInputAt_ > 2.0 && frame_ % 2 == 1;
        if (redraw_ || !same) lastChangeAt_ = now;
        if (redraw_ || (!same && !resting)) {
            SDL_Renderer* r = window_->Renderer();
            // Only what changed is drawn again, over the picture shown, unless the window lost it or the
            // debug GUI was drawn over it.
            if (redraw_ || shownWithGui_) windowUi_->PictureLost();
            auto boxes = windowUi_->DrawChanges(items, shares, window_->Box().Area());
            if (withGui) {
                windowGui_->Draw(window_->Box().Area());
                windowUi_->PictureLost();
            }
            // SDL's software renderer presents by sending the whole window surface to the display; only
            // the part drawn again needs to go.
            SDL_Window* sdlWindow = SDL_RenderGetWindow(r);
            if (windowUi_->KeepsPicture() && !withGui && sdlWindow && SDL_RenderFlush(r) == 0) {
                if (!boxes.empty()) SDL_UpdateWindowSurfaceRects(sdlWindow, boxes.data(), int(boxes.size()));
            } else {
                SDL_RenderPresent(r);
            }
            shownFingerprint_ = fingerprint;
            shownWithGui_ = withGui;
            ++presents_;
            redraw_ = false;
        }
    }
    for (const auto& file : std::exchange(pendingShots_, {}))
        Screenshot(file);
}

void FrontEnd::WaitForFrame(double seconds) {
    // A still picture rests until the game's next timer is due (a routine's timed wait, a tween's delay),
    // at most this long: what the game can't tell of (a download that ends) shows this late at worst.
    constexpr double kLongestRest = 1.0;
    // While something runs every frame without changing the picture, its frames come this far apart.
    constexpr double kStillFrameSeconds = 0.25;
    const double now = engine::Time::RealtimeSinceStartup();
    const bool scripted = script_ && frame_ <= script_->LastFrame() + 1; // frames the script counts on
    const bool still = options_.restWhenStill && !redraw_ && !scripted && pendingShots_.empty() &&
                       now - lastInputAt_ > 2.0 && now - lastChangeAt_ > 1.0;
    if (still) {
        const double due = player_.NextDeadline() - engine::Time::UnscaledTime();
        seconds = std::max(seconds, due <= 0 ? kStillFrameSeconds : std::min(due, kLongestRest));
    }
    if (seconds <= 0) return;
    // Wakes at the first event, which stays queued for the next frame's input.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
}

void FrontEnd::ReleaseIdleSprites() {
    // Long enough that a popup opened again soon keeps its art; short enough that the boot overlay's
    // (a few megabytes) is gone soon after the home screen shows.
    constexpr double kSpriteKeepSeconds = 5;
    const double now = engine::Time::RealtimeSinceStartup();
    if (now - spritesCheckedAt_ < 1.0) return;
    spritesCheckedAt_ = now;
    if (windowUi_) windowUi_->ReleaseSprites(kSpriteKeepSeconds);
}

engine::Texture FrontEnd::Capture() {
    Vector2 screen = ScreenSize();
    int w = int(screen.x), h = int(screen.y);
    engine::Texture pixels(w, h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        engine::Debug::LogError(std::string("[FrontEnd] Can't draw offscreen: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return pixels;
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    {
        engine::UIServices::ResolveLayout();
        UiRenderer ui(r, *fonts_, engine::Folders::AssetsPath() / "Sprites");
        ui.Draw(engine::Canvas::FrameDrawList(), {0, 0, screen.x, screen.y});
        GuiRenderer gui(r, *gui_);
        gui.Draw({0, 0, screen.x, screen.y});
    }
    SDL_RenderPresent(r);
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y)
        std::memcpy(pixels.Pixels().data() + std::size_t(y) * w * 4,
                    static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch,
                    std::size_t(w) * 4);
    SDL_UnlockSurface(surface);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return pixels;
}

bool FrontEnd::Screenshot(const std::filesystem::path& file) {
    bool ok = PngFile::Write(file, Capture());
    if (ok) engine::Debug::Log("[FrontEnd] Screenshot written to " + file.string());
    return ok;
}

} // namespace frontend
