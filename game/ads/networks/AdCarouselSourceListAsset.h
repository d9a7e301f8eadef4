#pragma once
// A data asset listing the ad sources of one platform with their priorities, for the ad carousel.
#include <vector>

class AdCarouselSourceListAsset {
public:
    enum class Source {
        None = 0,
        AdColony = 25,
        AdMob = 50,
        AerServ = 100,
        Amazon = 200,
        AppLovin = 250,
        Chartboost = 300,
        Facebook = 400,
        InMobi = 500,
        Tapjoy = 550,
        Engine = 600,
        Vungle = 700
    };
    enum class Platform { None = 0, iOS = 1, Amazon = 2, Google = 3 };
    struct SourcePriority {
        Source source = Source::None;
        int priority = 1;
    };

    Platform platform = Platform::None;
    std::vector<SourcePriority> sources;

    Platform GetPlatform() const { return platform; }
    void OnEnable() {}
    // Replaces the list's contents with copies of the entries; their number.
    int CopySources(std::vector<SourcePriority>& into) const {
        into = sources;
        return static_cast<int>(into.size());
    }
};
