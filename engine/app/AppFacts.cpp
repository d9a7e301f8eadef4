/*
 * Gives the desktop's answers to requests a phone would fulfil: movies and advertising ids are
 * refused at once, while a resolution change is passed to the installed handler.
 */
#include "engine/app/AppFacts.h"

#include "engine/core/Debug.h"

namespace engine {

bool AppFacts::PlayFullScreenMovie(const std::string& path) {
    Debug::LogWarning("[AppFacts] No movie player: \"" + path + "\" was not played");
    return false;
}

void AppFacts::RequestAdvertisingIdentifier(
    const std::function<void(const std::string&, bool, const std::string&)>& answer) {
    if (answer) answer("", false, "Advertising identifier is not available on this platform");
}

bool AppFacts::SetResolution(int width, int height, bool fullScreen) {
    // Tested before the handler, so a zero or negative size returns false without a log line.
    if (width <= 0 || height <= 0) return false;
    if (!S().resolution) {
        Debug::LogWarning("[AppFacts] Nothing owns a window: the resolution stays");
        return false;
    }
    return S().resolution(Vector2(static_cast<float>(width), static_cast<float>(height)), fullScreen);
}

} // namespace engine
