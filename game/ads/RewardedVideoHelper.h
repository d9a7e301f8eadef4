#pragma once
// Rewarded videos by placement name ("quickstart", "watchvideotoplay", "dailyreward", "wotd", ...),
// behind the privacy step. Every placement shows the same rewarded ad unit.
#include <functional>
#include <string>

class RewardedVideoHelper {
public:
    // Every completion reports true when set.
    static inline bool alwaysReward = false;

    static bool CanShow(const std::string& placement);
    // Tells `started` exactly once whether the video started; `completed` is told once when a started
    // video ends: true on its dismissal, false when it failed.
    static void Show(const std::string& placement, std::function<void(bool)> started,
                     std::function<void(bool)> completed);
};
