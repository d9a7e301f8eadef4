#pragma once
// Rewarded videos by placement name ("quickstart", "watchvideotoplay", ...).
#include <functional>
#include <string>

class RewardedVideoHelper {
public:
    static bool CanShow(const std::string& placement);
    // Tells `started` exactly once whether the video started; `completed` is told once on dismissal of a
    // video that started, never otherwise.
    static void Show(const std::string& placement, std::function<void(bool)> started,
                     std::function<void(bool)> completed);
};
