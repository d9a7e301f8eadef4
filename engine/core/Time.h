#pragma once
// Frame time, read anywhere; the Player writes it at the start of each frame.
// Times are seconds. Scaled time stands still while the time scale is 0.
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled duration of this frame (clamped to MaximumDeltaTime before scaling).
    static float DeltaTime();
    // Real duration of this frame, unscaled and unclamped.
    static float UnscaledDeltaTime();
    // Scaled time since the start, at the start of this frame.
    static double ScaledTime();
    // Unscaled time since the start, at the start of this frame.
    static double UnscaledTime();
    // Seconds since start-up, on the player's clock (the virtual clock in fixed-step runs).
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void TimeScale(float scale); // negative values count as 0
    // Frames begun since start-up (1 during the first frame).
    static std::int64_t FrameCount() { return frameCount_; }
    static float MaximumDeltaTime();
    static void MaximumDeltaTime(float seconds);
    // When, on the unscaled clock, the scaled clock may have reached this time, as far as the next frame
    // can tell: a frame moves it by at most MaximumDeltaTime (scaled), so a later time is asked again
    // then. Infinity while the time scale is 0.
    static double WhenScaledReaches(double scaledTime);

private:
    friend class Player;
    static void Reset();
    static void BeginFrame(double rawDelta, double realtime);
    // Read by every routine that waits a frame: kept inline.
    static inline std::int64_t frameCount_ = 0;
};

} // namespace engine
