/*
 * Keeps two clocks in one shared record, a scaled one and a raw one, and advances both in
 * BeginFrame. Between frames the getters return stored values, so all readers within a frame see
 * the same time. Changes to the time scale or the maximum delta affect the next BeginFrame, not
 * the current delta.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double scaledTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
};
TimeState state;
} // namespace

float Time::DeltaTime() {
    return state.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return state.unscaledDeltaTime;
}
double Time::ScaledTime() {
    return state.scaledTime;
}
double Time::UnscaledTime() {
    return state.unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return state.realtime;
}
float Time::TimeScale() {
    return state.timeScale;
}
void Time::TimeScale(float scale) {
    // Written as a test for greater than zero, so NaN ends up as 0 too.
    state.timeScale = scale > 0 ? scale : 0.0f;
}
float Time::MaximumDeltaTime() {
    return state.maximumDeltaTime;
}
void Time::MaximumDeltaTime(float seconds) {
    state.maximumDeltaTime = std::max(seconds, 0.0f);
}

double Time::WhenScaledReaches(double scaledTime) {
    const double ahead = scaledTime - state.scaledTime;
    if (ahead <= 0) return state.unscaledTime;
    if (state.timeScale <= 0) return std::numeric_limits<double>::infinity();
    // At scale 0.5, a target 0.1 s ahead gives 0.2 s from now; one 10 s ahead is capped at
    // MaximumDeltaTime and must be asked again.
    return state.unscaledTime +
           std::min(ahead / state.timeScale, static_cast<double>(state.maximumDeltaTime));
}

void Time::Reset() {
    // Also puts the time scale and maximum delta back to their defaults.
    state = TimeState{};
    frameCount_ = 0;
}

void Time::BeginFrame(double rawDelta, double realtime) {
    double raw = std::max(rawDelta, 0.0);
    double clamped = std::min(raw, static_cast<double>(state.maximumDeltaTime));
    // Clamping comes before scaling: a 0.5 s frame at scale 2 with the default limit moves scaled
    // time by 2/3 s, while the unscaled clock gets the full 0.5 s.
    double scaled = clamped * state.timeScale;
    state.unscaledDeltaTime = static_cast<float>(raw);
    state.deltaTime = static_cast<float>(scaled);
    state.scaledTime += scaled;
    state.unscaledTime += raw;
    state.realtime = realtime;
    ++frameCount_;
}

} // namespace engine
