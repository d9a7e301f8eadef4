/*
 * Draws one row of toggles straight from the live state of the scene objects and keeps no copy of
 * it. ObjectSwitch turns a whole object on or off and ComponentSwitch a single component; both go
 * through Switch, which handles the greying out and the change.
 */
#include "devtools/testscenes/RenderSpritesAndText.h"

#include "devtools/CP.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/gui/Gui.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <string_view>

namespace {

using engine::Gui;

bool ActiveInHierarchy(const engine::Component* c) {
    return c && c->gameObject()->ActiveInHierarchy();
}

// One switch, greyed out unless `enabled`; the change applies at once.
void Switch(bool on, std::string_view name, bool enabled, const engine::GuiOptions& size,
            const std::function<void(bool)>& apply) {
    // The former state is merged in and then put back, so a page that is greyed out as a whole
    // stays so and later controls aren't affected.
    bool wasEnabled = Gui::Enabled();
    Gui::Enabled(wasEnabled && enabled);
    // Toggle returns the new value, which differs from `on` only when it was switched in this
    // call.
    if (Gui::Toggle(on, name, size) != on) apply(!on);
    Gui::Enabled(wasEnabled);
}

// Shows the object's own flag, not whether its parents are active, so a greyed-out switch still
// tells how the object is set. A missing component reads as off and is greyed out.
void ObjectSwitch(engine::Component* c, std::string_view name, bool enabled, const engine::GuiOptions& size) {
    Switch(c && c->gameObject()->ActiveSelf(), name, enabled && c, size,
           [c](bool on) { c->gameObject()->SetActive(on); });
}

void ComponentSwitch(engine::Component* c, std::string_view name, bool enabled,
                     const engine::GuiOptions& size) {
    Switch(c && c->Enabled(), name, enabled && c, size, [c](bool on) { c->Enabled(on); });
}

} // namespace

void RenderSpritesAndText::Start() {
    if (engine::Player* player = engine::Player::Current()) player->TargetFrameRate(60);
}

void RenderSpritesAndText::Draw(const engine::Rect& rect) {
    const engine::GuiOptions size = CP::LO(0.24f, 0.05f, rect);
    // Both are read before any switch is drawn, so a change made in this call greys the others
    // from the next one.
    const bool canvasShown = ActiveInHierarchy(canvas.Get());
    const bool scrollShown = ActiveInHierarchy(scrollRect.Get());
    Gui::BeginArea(rect);
    ObjectSwitch(canvas.Get(), "Canvas", true, size);
    ObjectSwitch(background.Get(), "Background", canvasShown, size);
    ObjectSwitch(scrollRect.Get(), "ScrollRect", canvasShown, size);
    ComponentSwitch(image.Get(), "Image", scrollShown, size);
    ComponentSwitch(mask.Get(), "Mask", scrollShown, size);
    ObjectSwitch(content.Get(), "Content", scrollShown, size);
    Gui::EndArea();
}
