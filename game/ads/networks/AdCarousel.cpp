/*
 * Builds a list of ad sources by priority and shows an ad from the first source able to serve one.
 * Awake copies the platform's source list, Start applies overrides and groups the result, and
 * ShowAd walks the groups, so Awake and Start must both have run before an ad can show.
 * IsShowingAd blocks a second ad until the first reports its result.
 */
#include "ads/networks/AdCarousel.h"

#include <algorithm>

void AdCarousel::Awake() {
    BaseSceneComponent::Awake();
    for (const auto& asset : sourceListAssets)
        if (asset && asset->GetPlatform() == AdCarouselSourceListAsset::Platform::Google) {
            asset->CopySources(sources);
            break;
        }
}

void AdCarousel::Start() {
    BaseSceneComponent::Start();
    if (overrideSourcePriorities) {
        OverrideSourcePrioritiesObject overrides;
        overrideSourcePriorities(overrides);
        // An entry without a value changes nothing, an unlisted source is added, and a priority of
        // 0 or less removes the source from the rotation below.
        for (const auto& [source, priority] : overrides.priorities) {
            if (!priority) continue;
            auto it = std::find_if(sources.begin(), sources.end(),
                                   [s = source](const auto& e) { return e.source == s; });
            if (it == sources.end())
                sources.push_back({source, *priority});
            else
                it->priority = *priority;
        }
    }
    // Grouping needs equal priorities side by side, and the stable sort keeps their listed order:
    // A=3, B=1, C=3 become {A, C} and {B}.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const auto& a, const auto& b) { return a.priority > b.priority; });
    priorityLists.clear();
    for (const SourcePriority& s : sources) {
        if (s.priority <= 0) continue;
        if (priorityLists.empty() || priorityLists.back().priority != s.priority)
            priorityLists.push_back({s.priority, {}, 0});
        priorityLists.back().sourceList.push_back(s.source);
    }
}

bool AdCarousel::CanShowAd(int id) const {
    if (IsShowingAd) return false;
    for (const PriorityList& list : priorityLists)
        for (Source s : list.sourceList)
            if (CanShowAdFromSource(id, s)) return true;
    return false;
}

bool AdCarousel::ShowAd(int id, std::function<void(bool)> callback) {
    if (!CanShowAd(id)) return false;
    for (PriorityList& list : priorityLists) {
        for (std::size_t tried = 0; tried < list.sourceList.size(); ++tried) {
            Source s = list.sourceList[list.currentIndex];
            // The index moves on before the check, so the next call begins with the following
            // source. From index 2 of three the order is 2, 0, 1. A list is created only with a
            // source to put in it, so the modulus is never zero.
            list.currentIndex = (list.currentIndex + 1) % list.sourceList.size();
            if (!CanShowAdFromSource(id, s)) continue;
            IsShowingAd = ShowAdFromSource(id, s, [this, callback](bool result) {
                IsShowingAd = false;
                if (callback) callback(result);
            });
            return IsShowingAd;
        }
    }
    return false;
}
