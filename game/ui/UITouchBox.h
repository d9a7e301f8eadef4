#pragma once
// Turns the ended touches of the TouchBox on the same object into a plain notification: popup
// backgrounds, enlarged clue pictures and text links only need to know that they were tapped.
#include "ui/TouchBox.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class UITouchBox : public engine::Component {
public:
    template <class V> void Fields(V&) {}
    engine::Ref<TouchBox> touchBox;
    engine::Event<> onTouchEnded;

    UITouchBox() = default;
    // A clone finds its own touch box and has no listeners yet.
    UITouchBox(const UITouchBox& other) : engine::Component(other) {}

    void Awake() override;
    void Start() override;

private:
    void TouchEnded(const TouchBox::TouchData& data);
};
