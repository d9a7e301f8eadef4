#pragma once
// One day box of the streak panel: "Day n", the day's tokens or a tick, faded when it isn't today.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class UIWOTDDay : public BaseSceneComponent {
public:
    // ---- Set in the scene ----
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> tickIcon;

    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("dayText", dayText);
        v("rewardIcon", rewardIcon);
        v("rewardText", rewardText);
        v("tickIcon", tickIcon);
    }

    void ShowTick(bool show);
    void ShowReward(bool show);
    void SetDayText(const std::string& text);
    void SetAlpha(float alpha);
    void SetRewardText(const std::string& text);
    // World position of the reward icon.
    engine::Vector3 GetRewardPosition() const;
};
