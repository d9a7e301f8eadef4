#pragma once
// Pictures of the screen: the game asks for one (sharing a result, a tester's capture) and whoever draws
// the screen (the desktop front end, also when headless) writes it once the frame is drawn. Without a
// renderer installed nothing can be captured.
#include <filesystem>
#include <functional>

namespace engine {

class ScreenCapture {
public:
    // Writes the screen as this frame ends up drawn to a PNG file. False (logged) when nothing draws.
    static bool CaptureScreenshot(const std::filesystem::path& file);
    // The renderer's side: takes the request (and writes the file later in the frame). Empty: none.
    using Handler = std::function<bool(const std::filesystem::path&)>;
    static void Install(Handler handler);
};

} // namespace engine
