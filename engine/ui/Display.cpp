/*
 * Holds one screen size and safe area for the whole process, starting at the values that Reset
 * restores.
 */
#include "engine/ui/Display.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {
Vector2 size{1080.0f, 1920.0f};
Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
} // namespace

Vector2 Display::Size() {
    return size;
}

void Display::Size(Vector2 pixels) {
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) {
        Debug::LogWarning("[Display] ignored a screen size that is not positive");
        return;
    }
    // Has to be tested before size changes. Going from 1080 x 1920 to 720 x 1280, a full safe area
    // becomes 720 x 1280, while an inset one keeps its old numbers.
    bool full = safeArea == Rect(0.0f, 0.0f, size.x, size.y);
    size = pixels;
    if (full) safeArea = {0.0f, 0.0f, size.x, size.y};
}

Rect Display::SafeArea() {
    return safeArea;
}
void Display::SafeArea(Rect area) {
    safeArea = area;
}

void Display::Reset() {
    size = {1080.0f, 1920.0f};
    safeArea = {0.0f, 0.0f, 1080.0f, 1920.0f};
}

} // namespace engine
