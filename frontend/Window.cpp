#include "frontend/Window.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace frontend {

namespace {
constexpr float kAspect = float(Window::kDefaultWidth) / float(Window::kDefaultHeight);
constexpr int kMinSide = 200, kMaxSide = 16384;

// The name OpenGL gives its renderer on this display, asked in a short-lived child process: a CPU
// rasteriser, once loaded, keeps its LLVM code and its threads in the process for good. Empty when the
// child can't tell (no OpenGL, no display) within a few seconds.
std::string ProbeGlRenderer() {
    int fds[2];
    if (::pipe(fds) != 0) return "";
    pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return "";
    }
    if (child == 0) {
        ::close(fds[0]);
        const char* name = nullptr;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            SDL_GLContext gl = w ? SDL_GL_CreateContext(w) : nullptr;
            using GetString = const unsigned char* (*)(unsigned int);
            auto getString = gl ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
            constexpr unsigned int kGlRenderer = 0x1F01;
            if (getString) name = reinterpret_cast<const char*>(getString(kGlRenderer));
        }
        if (name) [[maybe_unused]]
            auto n = ::write(fds[1], name, std::strlen(name));
        ::_exit(0); // no exit handlers: they belong to the game
    }
    ::close(fds[1]);
    std::string name;
    pollfd pfd{fds[0], POLLIN, 0};
    char buf[256];
    while (::poll(&pfd, 1, 3000) > 0) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        name.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    ::kill(child, SIGKILL); // gone already, unless it hung
    ::waitpid(child, nullptr, 0);
    return name;
}

// Mesa's CPU rasterisers: OpenGL on them costs far more memory (LLVM, driver threads) than SDL's own
// software renderer, for no gain in speed on a 2D screen.
bool IsSoftwareRasteriser(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* soft : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "lavapipe"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}
} // namespace

SDL_Point Window::RememberedSize(const std::filesystem::path& dataFolder) {
    SDL_Point size{kDefaultWidth, kDefaultHeight};
    auto text = engine::Files::ReadText(dataFolder / kSizeFile);
    if (!text) return size;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() ||
        !json.value("width", nlohmann::json()).is_number_integer() ||
        !json.value("height", nlohmann::json()).is_number_integer()) {
        engine::Debug::LogWarning("[Window] The remembered window size can't be read; using 540 x 960");
        return size;
    }
    int w = json["width"], h = json["height"];
    if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return size;
    return {w, h};
}

SDL_Rect Window::FirstPlacement(SDL_Point wanted, SDL_Rect usable) {
    SDL_Rect placed{0, 0, wanted.x, wanted.y};
    if (usable.w > 0 && usable.h > 0) {
        // room for the title bar and the frame the window manager adds
        float limitW = 0.9f * float(usable.w), limitH = 0.9f * float(usable.h);
        float shrink = std::min({1.0f, limitW / float(wanted.x), limitH / float(wanted.y)});
        placed.w = std::max(kMinSide, int(float(wanted.x) * shrink));
        placed.h = std::max(kMinSide, int(float(wanted.y) * shrink));
    }
    placed.x = usable.x + (usable.w - placed.w) / 2;
    placed.y = usable.y + (usable.h - placed.h) / 2;
    return placed;
}

void Window::RememberSize(const std::filesystem::path& dataFolder, SDL_Point size) {
    engine::Files::WriteText(dataFolder / kSizeFile,
                             nlohmann::json{{"width", size.x}, {"height", size.y}}.dump());
}

std::unique_ptr<Window> Window::Open(const std::filesystem::path& dataFolder) {
    // Asked before this process opens its display, so the child starts from nothing.
    std::string glRenderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER) ? "" : ProbeGlRenderer();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Debug::LogError(std::string("[Window] No display to open a window on: ") + SDL_GetError());
        return nullptr;
    }
    auto w = std::unique_ptr<Window>(new Window());
    w->dataFolder_ = dataFolder;
    w->glRenderer_ = std::move(glRenderer);
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0)
        usable = {0, 0, 0, 0}; // no facts about the display: the wanted size, centred by SDL
    SDL_Rect place = FirstPlacement(RememberedSize(dataFolder), usable);
    int x = usable.w > 0 ? place.x : int(SDL_WINDOWPOS_CENTERED);
    int y = usable.h > 0 ? place.y : int(SDL_WINDOWPOS_CENTERED);
    w->window_ =
        SDL_CreateWindow(kTitle, x, y, place.w, place.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        engine::Debug::LogError(std::string("[Window] Can't open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, kMinSide, kMinSide);
    // A renderer named in SDL_RENDER_DRIVER is used as asked; otherwise OpenGL on a CPU rasteriser is passed
    // over for SDL's own software renderer.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!(asked && *asked) && IsSoftwareRasteriser(w->glRenderer_)) {
        engine::Debug::Log("[Window] OpenGL runs on " + w->glRenderer_ +
                           " here: drawing with the software renderer");
        // The software renderer's picture goes to the window through X's shared memory, not through an
        // OpenGL texture (which would load the rasteriser after all).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_)
        w->renderer_ =
            SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        engine::Debug::LogError(std::string("[Window] Can't draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    w->Resized();
    return w;
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Resized() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    box_ = Letterbox({float(ow), float(oh)}, {float(ww), float(wh)}, kAspect);
    if (!fullscreen_ && !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) &&
        ww > 0)
        RememberSize(dataFolder_, {ww, wh});
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Resized();
}

void Window::Resize(int width, int height) {
    if (fullscreen_) ToggleFullscreen();
    SDL_SetWindowSize(window_, width, height);
    Resized();
}

} // namespace frontend
