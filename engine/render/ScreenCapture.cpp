/*
 * Forwards each capture request to one of two process-wide handlers set by Install; while the
 * handler it needs is empty, the request logs a warning and returns false or null.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Debug.h"
#include "engine/image/Texture.h"

namespace engine {

namespace {
ScreenCapture::Handler& handler() {
    static ScreenCapture::Handler h;
    return h;
}
ScreenCapture::TextureHandler& textureHandler() {
    static ScreenCapture::TextureHandler h;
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

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture() {
    if (!textureHandler()) {
        Debug::LogWarning("[ScreenCapture] Nothing draws the screen, so there is no picture of it");
        return nullptr;
    }
    return textureHandler()();
}

// Looks at the file handler alone, so with only a texture handler installed this is false although
// CaptureScreenshotAsTexture can still draw.
bool ScreenCapture::CanCapture() {
    return static_cast<bool>(handler());
}

void ScreenCapture::Install(Handler h, TextureHandler t) {
    handler() = std::move(h);
    textureHandler() = std::move(t);
}

} // namespace engine
