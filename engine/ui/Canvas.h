#pragma once
// A canvas: the root of a UI tree drawn over the screen. A root canvas sizes its RectTransform to the
// screen (through its CanvasScaler, when it has one), so its world units are screen pixels.
//
// For the renderer: Canvas::FrameDrawList() lists, in drawing order (root canvases by sortingOrder, then
// each tree depth first in sibling order, a parent before its children), every graphic to draw this frame:
// its world corners, its final colour (color x tint x the canvas groups' alpha) and the clip rect of the
// masks above it. Read the graphic's kind and cast to Image, RawImage or Text for the rest.
//
// For input: raycasts walk the same order backwards and stop at the topmost graphic that is a raycast
// target, on an active object, under an enabled GraphicRaycaster, not under a group that blocks no
// raycasts, and inside every mask above it.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>
#include <vector>

namespace engine {

class Graphic;
class GameObject;
class RectTransform;
class Transform;

struct DrawItem {
    const Graphic* graphic = nullptr;
    std::array<Vector2, 4> corners; // world: lower-left, upper-left, upper-right, lower-right
    engine::Color color;            // final colour to draw with
    float groupAlpha = 1.0f;        // the canvas groups' part of it
    bool clipped = false;           // when true, draw only inside clip
    engine::Rect clip;              // in screen pixels
    int depth = 0;                  // index in the frame's drawing order
};

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Vector2 screenPosition;
    int depth = 0; // larger is drawn later (on top)
};

class CanvasScaler;

class Canvas : public Component {
public:
    // Root canvases draw in ascending order (equal orders: the one enabled first draws first).
    int sortingOrder = 0;
    template <class V> void Fields(V& v) { v("sortingOrder", sortingOrder); }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Scale from canvas units to screen pixels (1 without a scaler; nested canvases use their root's).
    float ScaleFactor() const;
    RectTransform* rectTransform() const;

    // Root canvases that are active and enabled, in drawing order. Kept between calls and rebuilt only after
    // a canvas or scaler is enabled, disabled or moved in the hierarchy (or a root's sortingOrder changed).
    static const std::vector<Canvas*>& RootCanvases();
    // Sizes every root canvas to the screen (done before input and before drawing each frame). When nothing
    // changed since the last call, this only compares each root's screen size and scaler settings.
    static void UpdateRootCanvases();
    // Tells the canvases that the set of root canvases may have changed (a canvas or scaler was enabled,
    // disabled or reparented); the list is rebuilt at its next use.
    static void HierarchyChanged();
    // Appends this canvas tree's drawing list.
    void BuildDrawList(std::vector<DrawItem>& out) const;
    static std::vector<DrawItem> FrameDrawList();

    // The topmost hit at a screen point, or an empty result.
    static RaycastResult Raycast(Vector2 screenPoint);
    // Every hit, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Brings every selectable's look up to date with the interactable flags of the groups above it.
    static void RefreshSelectables();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

private:
    friend struct CanvasRoots;
    // What a root's scale factor was computed from; recomputed only when one of these changes.
    struct ScaleInputs {
        bool scaled = false;
        int mode = 0, match = 0;
        float constant = 1, matchWidthOrHeight = 0;
        Vector2 reference, screen;
        bool operator==(const ScaleInputs&) const = default;
    };
    void UpdateRootRect();
    // This root's scale factor for the current screen and scaler settings.
    float RootScale(const CanvasScaler* scaler) const;
    std::uint64_t enableOrder_ = 0;
    Canvas* root_ = nullptr;         // the root canvas above (or this), valid while the root list is current
    int sortedOrder_ = 0;            // the sortingOrder the root list was sorted with
    CanvasScaler* scaler_ = nullptr; // a root's scaler, as of the last rebuild
    mutable ScaleInputs scaledFor_;
    mutable float scale_ = 1.0f;
    mutable bool scaleKnown_ = false;
};

} // namespace engine
