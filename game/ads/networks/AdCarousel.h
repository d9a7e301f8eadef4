#pragma once
// An ad source rotation by priority, kept for its shape: nothing in the game derives from it. Sources
// of the highest priority are tried first, and within one priority in turn.
#include "ads/networks/AdCarouselSourceListAsset.h"
#include "foundation/BaseSceneComponent.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AdCarousel : public BaseSceneComponent {
public:
    using Source = AdCarouselSourceListAsset::Source;
    using SourcePriority = AdCarouselSourceListAsset::SourcePriority;
    struct PriorityList {
        int priority = 0;
        std::vector<Source> sourceList;
        std::size_t currentIndex = 0;
    };
    // One optional priority a source.
    struct OverrideSourcePrioritiesObject {
        std::map<Source, std::optional<int>> priorities;
    };

    std::function<void(OverrideSourcePrioritiesObject&)> overrideSourcePriorities;
    std::vector<std::shared_ptr<const AdCarouselSourceListAsset>> sourceListAssets;
    std::vector<SourcePriority> sources;
    std::vector<PriorityList> priorityLists;
    bool IsShowingAd = false;

    void Awake() override;
    void Start() override;
    bool CanShowAd(int id) const;
    bool ShowAd(int id, std::function<void(bool)> callback);

protected:
    virtual bool CanShowAdFromSource(int id, Source source) const = 0;
    virtual bool ShowAdFromSource(int id, Source source, std::function<void(bool)> callback) = 0;
};
