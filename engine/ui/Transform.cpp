#include "engine/ui/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

Transform::Transform() = default;
Transform::Transform(bool isRect) : isRect_(isRect) {}
Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), localEuler_(other.localEuler_),
      localScale_(other.localScale_), isRect_(other.isRect_) {}

Transform::~Transform() {
    if (gameObject() && gameObject()->transformComponent == this) gameObject()->transformComponent = nullptr;
}

void Transform::Register() const {
    if (GameObject* go = gameObject(); go && !go->transformComponent)
        go->transformComponent = const_cast<Transform*>(this);
}

Transform* Transform::Of(const GameObject* object) {
    if (!object) return nullptr;
    if (object->transformComponent) return static_cast<Transform*>(object->transformComponent);
    Transform* t = object->GetComponent<Transform>();
    if (t) t->Register();
    return t;
}

RectTransform* Transform::AsRect() {
    return isRect_ ? static_cast<RectTransform*>(this) : nullptr;
}

void Transform::Awake() {
    Register();
    Parts();
}

UIParts& Transform::Parts() {
    if (!partsScanned_ && gameObject()) {
        // Parts added before this transform woke; later ones register themselves when they wake.
        partsScanned_ = true;
        GameObject* go = gameObject();
        for (std::size_t i = 0, n = go->ComponentCount(); i < n; ++i) {
            Component* c = go->GetComponentAt(i);
            if (auto* g = dynamic_cast<Graphic*>(c); g && !parts_.graphic) parts_.graphic = g;
            if (auto* g = dynamic_cast<CanvasGroup*>(c); g && !parts_.group) parts_.group = g;
            if (auto* m = dynamic_cast<RectMask2D*>(c); m && !parts_.mask) parts_.mask = m;
            if (auto* v = dynamic_cast<Canvas*>(c); v && !parts_.canvas) parts_.canvas = v;
            if (auto* r = dynamic_cast<GraphicRaycaster*>(c); r && !parts_.raycaster) parts_.raycaster = r;
            if (auto* s = dynamic_cast<Selectable*>(c); s && !parts_.selectable) parts_.selectable = s;
        }
    }
    return parts_;
}

void Transform::OnDestroy() {
    if (gameObject() && gameObject()->transformComponent == this) gameObject()->transformComponent = nullptr;
}

void Transform::OnTransformParentChanged() {
    MarkDirty();
}

// ---- Hierarchy ----

Transform* Transform::Parent() const {
    const GameObject* go = gameObject();
    for (GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent())
        if (Transform* t = Of(p)) return t;
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    if (parent && parent->gameObject() && parent->gameObject()->IsChildOf(go)) {
        Debug::Assert(false, "[Transform] SetParent: an object can't be moved under itself or its children");
        return;
    }
    if (!worldPositionStays) {
        go->SetParent(parent ? parent->gameObject() : nullptr);
        MarkDirty();
        return;
    }
    Vector3 pos = Position();
    float rot = RotationZ();
    Vector3 lossy = LossyScale();
    go->SetParent(parent ? parent->gameObject() : nullptr);
    MarkDirty();
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    localScale_ = {divide(lossy.x, parentScale.x), divide(lossy.y, parentScale.y),
                   divide(lossy.z, parentScale.z)};
    localEuler_.z = rot - (parent ? parent->RotationZ() : 0.0f);
    MarkDirty();
    Position(pos);
}

std::size_t Transform::ChildCount() const {
    return gameObject() ? gameObject()->ChildCount() : 0;
}

Transform* Transform::GetChild(std::size_t index) const {
    if (!gameObject() || index >= gameObject()->ChildCount()) return nullptr;
    return Of(gameObject()->GetChild(index));
}

int Transform::GetSiblingIndex() const {
    return gameObject() ? gameObject()->GetSiblingIndex() : 0;
}
void Transform::SetSiblingIndex(int index) {
    if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    if (gameObject()) gameObject()->SetAsFirstSibling();
}
void Transform::SetAsLastSibling() {
    if (gameObject()) gameObject()->SetAsLastSibling();
}

Transform* Transform::Find(std::string_view path) const {
    return gameObject() ? Of(gameObject()->Find(path)) : nullptr;
}

// ---- Local ----

Vector3 Transform::LocalPosition() const {
    Vector2 p = LocalPosition2D();
    return {p.x, p.y, localPosition_.z};
}

void Transform::LocalPosition(Vector3 p) {
    localPosition_.z = p.z;
    SetLocalPosition2D({p.x, p.y});
    MarkDirty();
}

void Transform::LocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::LocalEulerAngles(Vector3 e) {
    localEuler_ = e;
    MarkDirty();
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::TRS(LocalPosition2D(), localEuler_.z, {localScale_.x, localScale_.y});
}

// ---- World ----

const Affine2D& Transform::WorldMatrix() const {
    if (dirty_) {
        const Transform* parent = Parent();
        if (parent) parent->WorldMatrix();
        RefreshCache();
        world_ = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        dirty_ = false;
    }
    return world_;
}

void Transform::MarkDirty() {
    if (dirty_) return; // everything below is dirty already
    dirty_ = true;
    GameObject* go = gameObject();
    if (!go) return;
    // Children without a transform of their own pass the mark on to theirs.
    struct Walk {
        static void Children(GameObject* o) {
            for (std::size_t i = 0, n = o->ChildCount(); i < n; ++i) {
                GameObject* child = o->GetChild(i);
                if (Transform* t = Of(child))
                    t->MarkDirty();
                else
                    Children(child);
            }
        }
    };
    Walk::Children(go);
}

Vector3 Transform::Position() const {
    const Affine2D& m = WorldMatrix();
    const Transform* parent = Parent();
    float z = localPosition_.z + (parent ? parent->Position().z : 0.0f);
    return {m.tx, m.ty, z};
}

void Transform::Position(Vector3 p) {
    const Transform* parent = Parent();
    Vector2 local = parent ? parent->WorldMatrix().Inverse().MultiplyPoint({p.x, p.y}) : Vector2{p.x, p.y};
    localPosition_.z = p.z - (parent ? parent->Position().z : 0.0f);
    SetLocalPosition2D(local);
    MarkDirty();
}

float Transform::RotationZ() const {
    const Transform* parent = Parent();
    return localEuler_.z + (parent ? parent->RotationZ() : 0.0f);
}

void Transform::RotationZ(float degrees) {
    const Transform* parent = Parent();
    LocalRotationZ(degrees - (parent ? parent->RotationZ() : 0.0f));
}

Vector3 Transform::LossyScale() const {
    Vector2 s = WorldMatrix().LossyScale();
    const Transform* parent = Parent();
    float z = localScale_.z * (parent ? parent->LossyScale().z : 1.0f);
    return {s.x, s.y, z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 w = WorldMatrix().MultiplyPoint({local.x, local.y});
    return {w.x, w.y, local.z + Position().z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 l = WorldMatrix().Inverse().MultiplyPoint({world.x, world.y});
    return {l.x, l.y, world.z - Position().z};
}

} // namespace engine
