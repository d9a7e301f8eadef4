#include "puzzle/UIMapBossGlow.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

namespace {

void Turn(engine::Transform* t, float degrees) {
    if (!t) return;
    engine::Vector3 e = t->LocalEulerAngles();
    t->LocalEulerAngles({e.x, e.y, e.z + degrees});
}

engine::GameObject* GlowObject(const engine::Ref<engine::CanvasGroup>& group) {
    return group ? group->gameObject() : nullptr;
}

} // namespace

void UIMapBossGlow::RemapReferences(const engine::CloneMap& map) {
    map.Remap(canvasGroup);
    map.Remap(image1);
    map.Remap(image2);
}

// Whether the glow's square meets the screen (a long map holds most chapters off it).
bool UIMapBossGlow::OnScreen() const {
    const engine::RectTransform* rt = engine::RectTransform::Of(gameObject());
    if (!rt) return true;
    engine::Rect r = rt->WorldRect();
    engine::Vector2 screen = engine::Display::Size();
    return r.xMax() >= 0 && r.x <= screen.x && r.yMax() >= 0 && r.y <= screen.y;
}

void UIMapBossGlow::Update() {
    // A hidden glow, or one whose chapter is scrolled off the screen, stands still: nobody sees it turn.
    if (!Shown() || !OnScreen()) return;
    Turn(image1.Get(), image1Rotation);
    Turn(image2.Get(), image2Rotation);
}

void UIMapBossGlow::Show() {
    if (engine::GameObject* o = GlowObject(canvasGroup)) o->SetActive(true);
}

void UIMapBossGlow::Hide() {
    if (engine::GameObject* o = GlowObject(canvasGroup)) o->SetActive(false);
}

bool UIMapBossGlow::Shown() const {
    engine::GameObject* o = GlowObject(canvasGroup);
    return o && o->ActiveSelf();
}
