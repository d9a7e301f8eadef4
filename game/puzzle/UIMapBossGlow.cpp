#include "puzzle/UIMapBossGlow.h"

#include "engine/ui/CanvasGroup.h"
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

void UIMapBossGlow::Update() {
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
