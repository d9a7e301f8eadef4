/*
 * Files the graphic in its object's UI parts from Awake until OnDestroy, and looks up the
 * transform and canvas on every call instead of caching them.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPart.h"

namespace engine {

void Graphic::Awake() {
    UIPart<Graphic>::Register(this, &UIParts::graphic);
}
void Graphic::OnDestroy() {
    UIPart<Graphic>::Unregister(this, &UIParts::graphic);
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    // Without an object there is no hierarchy to climb, so the result is null.
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

} // namespace engine
