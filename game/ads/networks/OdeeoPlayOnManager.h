#pragma once
// The audio-advert manager, inert: never enabled, never able to show, raises none of its events.
#include "foundation/Singleton.h"

#include "engine/core/Event.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

class OdeeoPlayOnManager : public Singleton<OdeeoPlayOnManager> {
public:
    static inline engine::Event<> OnAvailabilityChangedEvent, OnRewardEvent, OnPlayCountResetEvent,
        OnIntervalEndedEvent, OnSetPositionEvent;

    int RewardAmount() const { return 0; }
    int RewardCurrencyType() const { return 0; } // coins
    bool IsEnabled() const { return false; }
    bool CanShowAd() const { return false; }
    bool IsAdShowing() const { return false; }
    void ShowAd() {}
    void SetPosition(engine::RectTransform*, engine::Canvas*) {}
};
