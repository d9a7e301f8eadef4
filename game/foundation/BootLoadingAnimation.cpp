/*
 * Turns elapsed unscaled time into a frame index and touches the image only when that index
 * changes.
 */
#include "foundation/BootLoadingAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <cmath>

void BootLoadingAnimation::OnEnable() {
    elapsed = 0.0f;
    Show(0);
}

void BootLoadingAnimation::Update() {
    if (frames.empty() || framesPerSecond <= 0.0f) return;
    float cycle = static_cast<float>(frames.size()) / framesPerSecond;
    // Wrapping keeps the time small: 8 frames at 12 a second make a cycle of 0.667 seconds, so
    // 0.70 becomes 0.033 and shows frame 0.
    elapsed = std::fmod(elapsed + engine::Time::UnscaledDeltaTime(), cycle);
    int index = static_cast<int>(elapsed * framesPerSecond) % static_cast<int>(frames.size());
    if (index != frame) Show(index);
}

void BootLoadingAnimation::Show(int index) {
    frame = index;
    if (image && index < static_cast<int>(frames.size()))
        image->sprite = frames[static_cast<std::size_t>(index)];
}
