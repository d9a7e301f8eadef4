#pragma once
// Pictures of the screen: the game asks for one (sharing a result, a tester's capture) and whoever draws
// the screen (the desktop front end, also when headless) writes it once the frame is drawn. Without a
// renderer installed nothing can be captured.
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class Texture;

class ScreenCapture {
public:
    // Writes the screen as this frame ends up drawn to a PNG file. False (logged) when nothing draws.
    static bool CaptureScreenshot(const std::filesystem::path& file);
    // The screen as drawn so far, as a picture (a share picture); null (logged) when nothing draws.
    static std::shared_ptr<Texture> CaptureScreenshotAsTexture();
    // Whether something draws the screen and takes file requests (the window, or the headless renderer).
    static bool CanCapture();

    // The renderer's side: takes a file request (and writes the file later in the frame), and draws the
    // screen into a picture at once. Empty handlers: nothing draws.
    using Handler = std::function<bool(const std::filesystem::path&)>;
    using TextureHandler = std::function<std::shared_ptr<Texture>()>;
    static void Install(Handler handler, TextureHandler textureHandler = {});
};

} // namespace engine
