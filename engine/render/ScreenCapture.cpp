#include "engine/render/ScreenCapture.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {
ScreenCapture::Handler& handler() {
    static ScreenCapture::Handler h;
    return h;
}
} // namespace

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    if (!handler()) {
        Debug::LogWarning("[ScreenCapture] Nothing draws the screen, so " + file.string() + " isn't written");
        return false;
    }
    return handler()(file);
}

void ScreenCapture::Install(Handler h) {
    handler() = std::move(h);
}

} // namespace engine
