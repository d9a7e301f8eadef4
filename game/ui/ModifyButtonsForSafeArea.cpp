/*
 * Shifts the object's anchored Y position by `offset` at start, and leaves it alone when the safe
 * area is as tall as the screen.
 */
#include "ui/ModifyButtonsForSafeArea.h"

#include "foundation/helpers/RectTransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"

void ModifyButtonsForSafeArea::Start() {
    if (engine::Display::SafeArea().height >= engine::Display::Height()) return;
    if (engine::RectTransform* rt = engine::RectTransform::Of(gameObject()))
        RectTransformExtensions::OffsetAnchoredPositionY(rt, offset);
}
