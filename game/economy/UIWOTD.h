#pragma once
// The streak panel over the word of the day on the crossword screen: five day boxes, today's bright
// with its tokens (or a tick once solved), and the come-back message once today's word is solved.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine
class UIWOTDDay;

class UIWOTD : public BaseSceneComponent {
public:
    // ---- Set in the scene ----
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<UIWOTDDay> day1;
    engine::Ref<UIWOTDDay> day2;
    engine::Ref<UIWOTDDay> day3;
    engine::Ref<UIWOTDDay> day4;
    engine::Ref<UIWOTDDay> day5;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> infoButton;

    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("day1", day1);
        v("day2", day2);
        v("day3", day3);
        v("day4", day4);
        v("day5", day5);
        v("messageText", messageText);
        v("infoButton", infoButton);
    }

    void Start() override;
    void Show();
    void Hide();
    // Refreshes the boxes from the streak (day d, today solved or not).
    void Refresh(int currentDay, bool done);
    void OnInfoButton();
    // The reward icon of box 1 to 5.
    engine::Vector3 GetRewardPosition(int day) const;

    UIWOTDDay* Day(int day) const;
};
