/*
 * Gives an object its local placement and derives the world placement from it on demand. The
 * hierarchy itself lives in GameObject; transforms are looked up from there through Of. Setters
 * store local values and mark caches dirty in two directions: world matrices down through the
 * descendants, subtree bounds up through the ancestors. Recompute and SubtreeBounds refill those
 * caches when they are next needed.
 */
#include "engine/ui/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include <algorithm>

namespace engine {

Transform::Transform() = default;
Transform::Transform(bool isRect) : isRect_(isRect) {}
Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), localEuler_(other.localEuler_),
      localScale_(other.localScale_), isRect_(other.isRect_) {}

// The object's cached pointer must not outlive this transform, or Of would return a dangling one.
// The comparison leaves another transform's registration alone.
Transform::~Transform() {
    if (gameObject() && gameObject()->transformComponent == this) gameObject()->transformComponent = nullptr;
}

// The first transform registered stays; a second one on the same object doesn't displace it.
void Transform::Register() const {
    if (GameObject* go = gameObject(); go && !go->transformComponent)
        go->transformComponent = const_cast<Transform*>(this);
}

// Works before the transform has woken: the component search registers what it finds, so later
// calls take the cached pointer.
Transform* Transform::Of(const GameObject* object) {
    if (!object) return nullptr;
    if (object->transformComponent) return static_cast<Transform*>(object->transformComponent);
    Transform* t = object->GetComponent<Transform>();
    if (t) t->Register();
    return t;
}

RectTransform* Transform::AsRect() {
    // The cast is unchecked, so isRect_ may be true only for an object that really is a
    // RectTransform.
    return isRect_ ? static_cast<RectTransform*>(this) : nullptr;
}

void Transform::Awake() {
    Register();
    Parts();
    if (Transform* p = Parent()) p->MarkBoundsDirtyUp();
}

void Transform::OnTransformChildrenChanged() {
    MarkBoundsDirtyUp();
}

void Transform::ScanParts() {
    if (gameObject()) {
        // Parts added before this transform woke; later ones register themselves when they wake.
        partsScanned_ = true;
        GameObject* go = gameObject();
        for (std::size_t i = 0, n = go->ComponentCount(); i < n; ++i) {
            Component* c = go->GetComponentAt(i);
            // The first component of each kind wins, and a part already recorded is kept. The
            // tests are independent, so one component can fill several slots.
            if (auto* g = dynamic_cast<Graphic*>(c); g && !parts_.graphic) parts_.graphic = g;
            if (auto* g = dynamic_cast<CanvasGroup*>(c); g && !parts_.group) parts_.group = g;
            if (auto* m = dynamic_cast<RectMask2D*>(c); m && !parts_.mask) parts_.mask = m;
            if (auto* v = dynamic_cast<Canvas*>(c); v && !parts_.canvas) parts_.canvas = v;
            if (auto* r = dynamic_cast<GraphicRaycaster*>(c); r && !parts_.raycaster) parts_.raycaster = r;
            if (auto* s = dynamic_cast<Selectable*>(c); s && !parts_.selectable) parts_.selectable = s;
            if (auto* l = dynamic_cast<LayoutElement*>(c); l && !parts_.layoutElement)
                parts_.layoutElement = l;
        }
    }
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
    // Ancestors without a transform are skipped, so this can be a grandparent's transform.
    for (GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent())
        if (Transform* t = Of(p)) return t;
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    // A cycle in the hierarchy would make the upward walks, such as the one in Parent, endless.
    if (parent && parent->gameObject() && parent->gameObject()->IsChildOf(go)) {
        Debug::Assert(false, "[Transform] SetParent: an object can't be moved under itself or its children");
        return;
    }
    if (!worldPositionStays) {
        go->SetParent(parent ? parent->gameObject() : nullptr);
        MarkDirty();
        return;
    }
    // The world values have to be read before the move; afterwards the getters would work from the
    // new parent.
    Vector3 pos = Position();
    float rot = RotationZ();
    Vector3 lossy = LossyScale();
    go->SetParent(parent ? parent->gameObject() : nullptr);
    MarkDirty();
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. An axis the parent scales
    // to zero can't be divided, so it keeps the world value.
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
    // ChildCount includes children without a transform, so a valid index can give null too.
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
    // x and y go through the 2D accessors, both here and in the setter; only z is used straight
    // from the field.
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
    // Only the z rotation and the x and y scale enter the matrix.
    return Affine2D::TRS(LocalPosition2D(), localEuler_.z, {localScale_.x, localScale_.y});
}

// ---- World ----

void Transform::Recompute() const {
    const Transform* parent = Parent();
    if (parent) parent->WorldMatrix(); // the parent's cache first: rect sizes below read it
    RefreshCache();
    Affine2D local = LocalMatrix();
    // With the parent on the left, a point goes through the local matrix first and then the
    // parent's.
    world_ = parent ? parent->world_ * local : local;
    inverse_ = world_.Inverse();
    // Depth, rotation and z scale are carried beside the 2D matrix. Depths add up unscaled: 2
    // under a parent at 5 gives 7. Angles add up without wrapping: 200 under 200 gives 400.
    worldZ_ = localPosition_.z + (parent ? parent->worldZ_ : 0.0f);
    worldRotationZ_ = localEuler_.z + (parent ? parent->worldRotationZ_ : 0.0f);
    lossyScaleZ_ = localScale_.z * (parent ? parent->lossyScaleZ_ : 1.0f);
    dirty_ = false;
}

// Bounds are kept in the transform's own space, so moving it leaves its own valid and affects only
// those of its ancestors.
void Transform::MarkDirty() {
    MarkWorldDirty();
    if (Transform* p = Parent()) p->MarkBoundsDirtyUp();
}

void Transform::MarkShapeDirty() {
    MarkWorldDirty();
    MarkBoundsDirtyShape();
    if (Transform* p = Parent()) p->MarkBoundsDirtyUp();
}

// A dirty node's ancestors are always dirty, so the walk up stops at the first dirty one.
void Transform::MarkBoundsDirtyUp() {
    for (Transform* t = this; t && !t->boundsDirty_; t = t->Parent())
        t->boundsDirty_ = true;
}

// Children whose rects stretch with this one change shape too; fixed-size children keep their bounds.
void Transform::MarkBoundsDirtyShape() {
    boundsDirty_ = true;
    GameObject* go = gameObject();
    if (!go) return;
    for (std::size_t i = 0, n = go->ChildCount(); i < n; ++i) {
        Transform* t = Of(go->GetChild(i));
        if (!t || !t->IsRect()) continue;
        auto* rt = static_cast<RectTransform*>(t);
        // Equal anchors mean a fixed size. A child anchored from (0, 0) to (1, 1) stretches, so
        // the mark goes on to its own children.
        if (rt->AnchorMin() != rt->AnchorMax()) rt->MarkBoundsDirtyShape();
    }
}

const Rect& Transform::SubtreeBounds() const {
    if (!boundsDirty_) return bounds_;
    bool any = false;
    Vector2 mn{0, 0}, mx{0, 0};
    auto add = [&](Vector2 p) {
        // The first point sets both corners; otherwise the zeros they start with would pull the
        // origin into the bounds.
        if (!any) {
            mn = mx = p;
            any = true;
        } else {
            mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
            mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
        }
    };
    if (isRect_) {
        Rect r = static_cast<const RectTransform*>(this)->GetRect();
        add(r.Min());
        add(r.Max());
    }
    if (const GameObject* go = gameObject()) {
        for (std::size_t i = 0, n = go->ChildCount(); i < n; ++i) {
            const Transform* c = Of(go->GetChild(i));
            if (!c || !c->HasSubtreeBounds()) continue;
            const Rect& b = c->bounds_;
            Affine2D m = c->LocalMatrix();
            // A rotated child needs all four corners. For a unit square turned by 45 degrees, the
            // min and max corners land on one vertical line, and only the other two give the box
            // its width.
            add(m.MultiplyPoint(b.Min()));
            add(m.MultiplyPoint(b.Max()));
            add(m.MultiplyPoint({b.x, b.yMax()}));
            add(m.MultiplyPoint({b.xMax(), b.y}));
        }
    }
    bounds_ = Rect::MinMax(mn, mx);
    // Tells a subtree without any rect from one whose bounds are really an empty rect at the
    // origin.
    hasBounds_ = any;
    boundsDirty_ = false;
    return bounds_;
}

void Transform::MarkWorldDirty() {
    // This holds because Recompute brings the parent up to date before clearing its own flag, so a
    // clean transform has no dirty ancestor. Clearing the flag in another order would leave stale
    // matrices below.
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
                    t->MarkWorldDirty();
                else
                    Children(child);
            }
        }
    };
    Walk::Children(go);
}

Vector3 Transform::Position() const {
    // Has to come before worldZ_ is read, as that is refreshed together with the matrix.
    const Affine2D& m = WorldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Transform::Position(Vector3 p) {
    const Transform* parent = Parent();
    // The world point is taken into the parent's space, where local positions are measured;
    // without a parent the two are the same.
    Vector2 local = parent ? parent->InverseWorldMatrix().MultiplyPoint({p.x, p.y}) : Vector2{p.x, p.y};
    localPosition_.z = p.z - (parent ? parent->Position().z : 0.0f);
    SetLocalPosition2D(local);
    MarkDirty();
}

float Transform::RotationZ() const {
    // Called only to refresh the cache that holds the angle.
    WorldMatrix();
    return worldRotationZ_;
}

void Transform::RotationZ(float degrees) {
    const Transform* parent = Parent();
    // A world angle of 90 under a parent at 30 is stored as a local 60.
    LocalRotationZ(degrees - (parent ? parent->RotationZ() : 0.0f));
}

Vector3 Transform::LossyScale() const {
    Vector2 s = WorldMatrix().LossyScale();
    return {s.x, s.y, lossyScaleZ_};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 w = WorldMatrix().MultiplyPoint({local.x, local.y});
    // z is shifted but not scaled: local 3 on a transform at depth 5 gives 8, and
    // InverseTransformPoint takes the 5 off again.
    return {w.x, w.y, local.z + Position().z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 l = InverseWorldMatrix().MultiplyPoint({world.x, world.y});
    return {l.x, l.y, world.z - Position().z};
}

} // namespace engine
