#pragma once
// Position, rotation and scale of an object relative to its parent. The hierarchy itself is the
// GameObject's; the transform follows it (OnTransformParentChanged) and caches its world matrix, which is
// recomputed only after a change to it or to an ancestor.
//
// The UI lives in screen space: world units are screen pixels (origin bottom-left, y up) for objects under
// an overlay canvas. Rotation is about z only (the UI is flat); x and y Euler angles are stored but not
// applied.
#include "engine/core/Component.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <string_view>

namespace engine {

class RectTransform;
class Graphic;
class CanvasGroup;
class RectMask2D;
class Canvas;
class GraphicRaycaster;
class Selectable;
class LayoutElement;

// The UI components on one object, found without a type search when the canvases walk the tree.
struct UIParts {
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    Selectable* selectable = nullptr;
    LayoutElement* layoutElement = nullptr;
};

class Transform : public Component {
public:
    Transform();
    Transform(const Transform& other);
    ~Transform() override;

    // The transform of an object: its transform component, or null when it has none.
    static Transform* Of(const GameObject* object);

    // ---- Hierarchy (the object's, through its transform) ----
    // Nearest ancestor with a transform, or null at the top.
    Transform* Parent() const;
    // Moves the object under `parent` (null: a scene root). With worldPositionStays the object keeps its
    // world position, rotation and scale; otherwise it keeps its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    // Transform of the child object at `index` (null when that child has no transform).
    Transform* GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Descendant by name or path ("Panel/Ok"), active or not.
    Transform* Find(std::string_view path) const;
    bool IsRect() const { return isRect_; }
    RectTransform* AsRect();

    // ---- Local placement ----
    Vector3 LocalPosition() const;
    void LocalPosition(Vector3 p);
    Vector3 LocalScale() const { return localScale_; }
    void LocalScale(Vector3 s);
    void LocalScaleX(float x) { LocalScale({x, localScale_.y, localScale_.z}); }
    void LocalScaleY(float y) { LocalScale({localScale_.x, y, localScale_.z}); }
    void LocalScaleZ(float z) { LocalScale({localScale_.x, localScale_.y, z}); }
    // Euler angles in degrees; only z turns the UI.
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void LocalEulerAngles(Vector3 e);
    void LocalRotationZ(float degrees) { LocalEulerAngles({localEuler_.x, localEuler_.y, degrees}); }

    // ---- World placement ----
    Vector3 Position() const;
    void Position(Vector3 p);
    // World z rotation in degrees (0..360 wraps as atan2 gives it: -180..180).
    float RotationZ() const;
    void RotationZ(float degrees);
    Vector3 EulerAngles() const { return {localEuler_.x, localEuler_.y, RotationZ()}; }
    Vector3 LossyScale() const;

    const Affine2D& WorldMatrix() const {
        if (dirty_) Recompute();
        return world_;
    }
    // From world space into this transform's space.
    const Affine2D& InverseWorldMatrix() const {
        if (dirty_) Recompute();
        return inverse_;
    }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Placement changed (position, rotation, scale, parent): world matrices below are recomputed.
    void MarkDirty();
    // Shape changed (rect size, pivot, anchors): like MarkDirty, and the rects below that stretch with it.
    void MarkShapeDirty();

    // Bounds of this object's rect and of everything below it (inactive objects included, so the bounds
    // only ever over-cover), in this object's own space. Raycasts and the draw list skip a subtree whose
    // bounds miss the point or the clip. Empty (zero size at the origin) when nothing below has a rect.
    const engine::Rect& SubtreeBounds() const;
    bool HasSubtreeBounds() const {
        SubtreeBounds();
        return hasBounds_;
    }

    // The UI components on this object (they register themselves when they wake).
    UIParts& Parts() {
        if (!partsScanned_) ScanParts();
        return parts_;
    }

    void Awake() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

protected:
    explicit Transform(bool isRect);
    // The matrix from this transform's space into its parent's space.
    Affine2D LocalMatrix() const;
    // Position of the pivot in the parent's space (rect transforms derive it from their anchors).
    virtual Vector2 LocalPosition2D() const { return {localPosition_.x, localPosition_.y}; }
    virtual void SetLocalPosition2D(Vector2 p) {
        localPosition_.x = p.x;
        localPosition_.y = p.y;
    }
    void Register() const;
    // Cached values of the last recomputation are valid (nothing changed since).
    bool CacheValid() const { return !dirty_; }
    // Recomputes what subclasses cache beside the world matrix (the parent's cache is valid by then).
    virtual void RefreshCache() const {}

    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};

private:
    void Recompute() const;
    void MarkWorldDirty();
    void MarkBoundsDirtyUp();
    void MarkBoundsDirtyShape();
    void ScanParts();
    UIParts parts_;
    bool partsScanned_ = false;
    mutable Affine2D world_;
    mutable Affine2D inverse_;
    mutable float worldZ_ = 0.0f;
    mutable float worldRotationZ_ = 0.0f;
    mutable float lossyScaleZ_ = 1.0f;
    mutable engine::Rect bounds_;
    mutable bool boundsDirty_ = true;
    mutable bool hasBounds_ = false;
    mutable bool dirty_ = true;
    bool isRect_ = false;
};

} // namespace engine
