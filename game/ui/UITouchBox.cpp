/*
 * Finds the TouchBox on its object in Awake, listens from Start and passes on each ended touch
 * without its data.
 */
#include "ui/UITouchBox.h"

#include "engine/core/GameObject.h"

void UITouchBox::Awake() {
    touchBox = GetComponent<TouchBox>();
}

void UITouchBox::Start() {
    if (TouchBox* box = touchBox.Get())
        box->onTouchEnded.Subscribe(this, [this](const TouchBox::TouchData& d) { TouchEnded(d); });
}

void UITouchBox::TouchEnded(const TouchBox::TouchData&) {
    if (!onTouchEnded.Empty()) onTouchEnded.Raise();
}
