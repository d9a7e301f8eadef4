/*
 * Keeps the ordered list of root canvases and walks their trees to build the draw list, answer
 * raycasts and refresh selectables. Enabling, disabling or reparenting a canvas only marks the
 * list dirty; RootCanvases rebuilds it, with the cached roots and scalers, at its next use. Draw
 * goes forwards and Hit backwards through the tree, and both take group, mask and raycaster state
 * from Enter, so drawing and input agree. UpdateRootCanvases has to run before either, because it
 * sizes and scales the roots to the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIPart.h"
#include "engine/ui/UIServices.h"

#include <algorithm>

namespace engine {

namespace {

// Holds nested canvases too, in the order they were enabled; the root list is filtered from it.
// The pointers are raw, so OnDisable has to take a canvas out before it goes away.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
// Breaks ties between equal sorting orders. A canvas that is disabled and enabled again gets a
// higher number and so draws after its equals.
std::uint64_t nextEnableOrder = 0;

// The root canvases in drawing order, as of the last rebuild; rebuilt when `rootsDirty`.
std::vector<Canvas*>& Roots() {
    static std::vector<Canvas*> roots;
    return roots;
}
bool rootsDirty = true;

// What the walk carries down the tree.
struct WalkState {
    float alpha = 1.0f;
    bool blocks = true;
    bool interactable = true;
    bool raycasts = false; // under an enabled raycaster of the nearest canvas
    bool clipped = false;
    Rect clip;
};

// Works on a copy, so one sibling's groups and masks never leak into the next. Alpha multiplies
// down the tree: a 0.5 group inside a 0.5 group gives 0.25, or 0.5 if the inner one ignores its
// parents.
WalkState Enter(Transform* t, const WalkState& parent) {
    WalkState s = parent;
    UIParts& p = t->Parts();
    if (p.group && p.group->Enabled()) {
        // Only the three group values start over here; the clip and the raycast flag still come
        // from above.
        if (p.group->ignoreParentGroups) {
            s.alpha = p.group->alpha;
            s.blocks = p.group->blocksRaycasts;
            s.interactable = p.group->interactable;
        } else {
            s.alpha *= p.group->alpha;
            s.blocks = s.blocks && p.group->blocksRaycasts;
            s.interactable = s.interactable && p.group->interactable;
        }
    }
    // Replaces the inherited flag instead of adding to it: graphics under an enabled nested canvas
    // need a raycaster on that canvas, even if the root has one.
    if (p.canvas && p.canvas->Enabled()) s.raycasts = p.raycaster && p.raycaster->Enabled();
    if (p.mask && p.mask->Enabled()) {
        if (RectTransform* rt = t->AsRect()) {
            Rect r = rt->WorldRect();
            // Nested masks narrow the clip: x ranges 0 to 100 and 50 to 200 leave 50 to 100. The
            // first mask is taken whole, since there is no earlier clip to intersect.
            s.clip = s.clipped ? Rect::Intersect(s.clip, r) : r;
            s.clipped = true;
        }
    }
    return s;
}

// Whether anything of the subtree can show inside `area` (the screen, or the clip of the masks above).
bool SubtreeMeets(const Transform* t, const Rect& area) {
    if (!t->HasSubtreeBounds()) return false;
    const Rect& b = t->SubtreeBounds();
    const Affine2D& m = t->WorldMatrix();
    if (m.Determinant() == 0.0f) return false; // squashed to nothing
    // The bounds are local, so all four corners are transformed and boxed again. Two would not do
    // under rotation: turning a unit square by 45 degrees sends (0, 0) and (1, 1) to (0, 0) and
    // about (0, 1.41), a box without width.
    Vector2 c[4] = {m.MultiplyPoint(b.Min()), m.MultiplyPoint(b.Max()), m.MultiplyPoint({b.x, b.yMax()}),
                    m.MultiplyPoint({b.xMax(), b.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    // Touching edges count as meeting, so a subtree right at the border is still walked.
    return x1 >= area.x && x0 <= area.xMax() && y1 >= area.y && y0 <= area.yMax();
}

void Draw(Transform* t, const WalkState& parent, std::vector<DrawItem>& out, const Rect& screen) {
    GameObject* go = t->gameObject();
    if (!go->ActiveInHierarchy()) return;
    // Subtrees wholly off the screen or outside their mask are not drawn (a long map shows a few chapters).
    if (!SubtreeMeets(t, parent.clipped ? parent.clip : screen)) return;
    WalkState s = Enter(t, parent);
    if (s.clipped && (s.clip.width <= 0 || s.clip.height <= 0)) return;
    UIParts& p = t->Parts();
    // Selectables under a group that turned interaction off look disabled; the walk keeps them current.
    if (p.selectable) p.selectable->GroupsAllowInteraction(s.interactable);
    // Failing this test leaves out only the object's own graphic; its children are still walked.
    if (p.graphic && p.graphic->Enabled() && p.graphic->Draws()) {
        if (RectTransform* rt = t->AsRect()) {
            DrawItem item;
            item.graphic = p.graphic;
            auto c = rt->GetWorldCorners();
            for (int i = 0; i < 4; ++i)
                item.corners[i] = {c[i].x, c[i].y};
            Color col = p.graphic->color * p.graphic->tint;
            // Groups scale alpha alone: a colour alpha of 0.8 with tint alpha 1 under a 0.5 group
            // comes out as 0.4.
            col.a *= s.alpha;
            item.color = col;
            item.groupAlpha = s.alpha;
            item.clipped = s.clipped;
            item.clip = s.clip;
            item.depth = static_cast<int>(out.size());
            out.push_back(item);
        }
    }
    for (std::size_t i = 0, n = go->ChildCount(); i < n; ++i) {
        GameObject* child = go->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (Transform* ct = Transform::Of(child)) Draw(ct, s, out, screen);
    }
}

// Reverse drawing order: children last to first, then the object itself. Returns true to stop.
bool Hit(Transform* t, const WalkState& parent, Vector2 point, bool all, std::vector<RaycastResult>& out,
         int& depth) {
    GameObject* go = t->gameObject();
    // Nothing below can be hit when the point misses the subtree's bounds (or it is squashed to nothing).
    if (!t->HasSubtreeBounds() || t->WorldMatrix().Determinant() == 0.0f) return false;
    // The subtree bounds are in local space, so the point is brought there; the determinant test
    // above makes sure the matrix can be inverted.
    Vector2 local = t->InverseWorldMatrix().MultiplyPoint(point);
    if (!t->SubtreeBounds().Contains(local)) return false;
    WalkState s = Enter(t, parent);
    // A mask the point is outside of hides its whole subtree from touches.
    if (s.clipped && !s.clip.Contains(point)) return false;
    // Later siblings draw on top, so they are tried first. The test-then-decrement form lets the
    // unsigned index stop at 0 without wrapping: three children give 2, 1, 0.
    for (std::size_t i = go->ChildCount(); i-- > 0;) {
        GameObject* child = go->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (Transform* ct = Transform::Of(child))
            if (Hit(ct, s, point, all, out, depth)) return true;
    }
    UIParts& p = t->Parts();
    Graphic* g = p.graphic;
    // Tested after the children, so it rules out this object only: a child whose group ignores its
    // parents can be hit even when this one blocks no raycasts.
    if (!g || !g->raycastTarget || !g->Enabled() || !s.raycasts || !s.blocks) return false;
    RectTransform* rt = t->AsRect();
    if (!rt) return false;
    if (!rt->GetRect().Contains(local) || !g->IsRaycastLocationValid(local.x, local.y)) return false;
    out.push_back({go, g, point, depth--});
    // When only the topmost hit is wanted, true unwinds every level of the recursion; otherwise
    // false keeps the walk collecting.
    return !all;
}

std::vector<RaycastResult> RaycastImpl(Vector2 point, bool all) {
    std::vector<RaycastResult> out;
    const auto& roots = Canvas::RootCanvases();
    // One counter runs down across all roots, so earlier hits, which lie on top, get larger
    // depths. They rank hits against each other and are not draw list indexes.
    int depth = 1 << 30;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Transform* t = Transform::Of((*it)->gameObject());
        if (!t) continue;
        if (Hit(t, WalkState{}, point, all, out, depth)) break;
    }
    return out;
}

// Applies the same group rule as Enter but culls nothing, so selectables that Draw skips as off
// screen or masked out are updated too.
void RefreshSelectablesIn(Transform* t, bool interactable) {
    UIParts& p = t->Parts();
    if (p.group && p.group->Enabled())
        interactable =
            p.group->ignoreParentGroups ? p.group->interactable : interactable && p.group->interactable;
    if (p.selectable) p.selectable->GroupsAllowInteraction(interactable);
    GameObject* go = t->gameObject();
    for (std::size_t i = 0, n = go->ChildCount(); i < n; ++i) {
        GameObject* child = go->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (Transform* ct = Transform::Of(child)) RefreshSelectablesIn(ct, interactable);
    }
}

} // namespace

void Canvas::RefreshSelectables() {
    // A copy: a selectable's new look may enable or disable a canvas.
    std::vector<Canvas*> roots = RootCanvases();
    for (Canvas* c : roots)
        if (Transform* t = Transform::Of(c->gameObject())) RefreshSelectablesIn(t, true);
}

void Canvas::Awake() {
    // Lets Enter and CanvasOn find the canvas through the transform's parts instead of a component
    // lookup.
    UIPart<Canvas>::Register(this, &UIParts::canvas);
    UIServices::EnsureInstalled();
}

void Canvas::OnDestroy() {
    UIPart<Canvas>::Unregister(this, &UIParts::canvas);
}

void Canvas::OnEnable() {
    enableOrder_ = ++nextEnableOrder;
    auto& list = EnabledCanvases();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // Has to come before the sizing below: while the list is dirty, ScaleFactor walks the
    // hierarchy instead of using a stale root_ and scaler_.
    HierarchyChanged();
    if (IsRootCanvas()) UpdateRootRect();
}

void Canvas::OnDisable() {
    auto& list = EnabledCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // A rebuild visits enabled canvases only and would not refresh this pointer; with null,
    // ScaleFactor falls back to the walk.
    root_ = nullptr;
    HierarchyChanged();
}

void Canvas::OnTransformParentChanged() {
    // Moving a canvas (or anything above it) can make it a root or nest it under another canvas.
    HierarchyChanged();
}

void Canvas::HierarchyChanged() {
    rootsDirty = true;
}

// Rebuilds the root list and every enabled canvas's root: the only walk up the hierarchy, done on change.
struct CanvasRoots {
    static void Rebuild() {
        auto& roots = Roots();
        roots.clear();
        for (Canvas* c : EnabledCanvases()) {
            c->root_ = c->RootCanvas();
            // Remembered so that RootCanvases can notice a later change to the public field.
            c->sortedOrder_ = c->sortingOrder;
            if (c->root_ == c && c->IsActiveAndEnabled()) roots.push_back(c);
        }
        // Canvases enabled in turn with orders 0, 5 and 0 draw as first, third, second.
        std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            return a->enableOrder_ < b->enableOrder_;
        });
        for (Canvas* r : roots)
            r->scaler_ = r->GetComponent<CanvasScaler>();
        rootsDirty = false;
    }
};

namespace {
// A disabled canvas counts as none, so an enabled one beneath it can be a root.
Canvas* CanvasOn(const GameObject* o) {
    Transform* t = Transform::Of(o);
    Canvas* c = t ? t->Parts().canvas : o->GetComponent<Canvas>();
    return c && c->Enabled() ? c : nullptr;
}
} // namespace

bool Canvas::IsRootCanvas() const {
    const GameObject* go = gameObject();
    for (const GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent())
        if (CanvasOn(p)) return false;
    return true;
}

// Goes all the way up and keeps the last enabled canvas found: with A above B above C, C gets A,
// not B. Without any above, the result is this canvas.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const GameObject* p = gameObject() ? gameObject()->Parent() : nullptr; p; p = p->Parent())
        if (Canvas* c = CanvasOn(p)) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    if (!rootsDirty && root_) return root_->RootScale(root_->scaler_);
    Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    return root->RootScale(root->GetComponent<CanvasScaler>());
}

float Canvas::RootScale(const CanvasScaler* scaler) const {
    ScaleInputs in;
    in.screen = Display::Size();
    if (scaler && scaler->Enabled() && scaler->fitSafeArea)
        in.screen = Vector2{Display::SafeArea().width, Display::SafeArea().height};
    if (scaler && scaler->Enabled()) {
        in.scaled = true;
        in.mode = static_cast<int>(scaler->uiScaleMode);
        in.match = static_cast<int>(scaler->screenMatchMode);
        in.constant = scaler->scaleFactor;
        in.matchWidthOrHeight = scaler->matchWidthOrHeight;
        in.reference = scaler->referenceResolution;
    }
    // The flag forces the first computation, since the inputs could happen to equal a default
    // ScaleInputs.
    if (!(in == scaledFor_) || !scaleKnown_) {
        scale_ = scaler && scaler->Enabled() ? scaler->ComputeScaleFactor(in.screen) : 1.0f;
        scaledFor_ = in;
        scaleKnown_ = true;
    }
    return scale_;
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

// The reference is to the shared list, which a rebuild changes in place; a caller that may toggle
// canvases while looping should copy it, as RefreshSelectables does.
const std::vector<Canvas*>& Canvas::RootCanvases() {
    if (!rootsDirty)
        for (const Canvas* r : Roots())
            if (r->sortingOrder != r->sortedOrder_) {
                rootsDirty = true; // sortingOrder is a plain field: a change shows up here
                break;
            }
    if (rootsDirty) CanvasRoots::Rebuild();
    return Roots();
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Vector2 screen = Display::Size();
    // The rect is anchored at the lower-left corner with a centred pivot, so its position is the
    // centre. A safe area starting at x = 100 and 1000 wide gives 600.
    Vector2 centre = screen * 0.5f;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->Enabled() && scaler->fitSafeArea) {
        Rect safe = Display::SafeArea();
        screen = {safe.width, safe.height};
        centre = safe.Center();
    }
    float scale = ScaleFactor();
    // Size and local scale cancel out: a 1920 x 1080 screen at scale 2 gives a 960 x 540 rect,
    // which covers 1920 x 1080 pixels once scaled.
    Vector2 size = screen / scale;
    // Only touch what changed, so a still screen leaves the tree's cached matrices alone.
    if (rt->AnchorMin() != Vector2{0, 0} || rt->AnchorMax() != Vector2{0, 0} ||
        rt->Pivot() != Vector2{0.5f, 0.5f} || rt->AnchoredPosition() != centre || rt->SizeDelta() != size)
        rt->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    if (rt->LocalScale() != Vector3{scale, scale, 1.0f}) rt->LocalScale({scale, scale, 1.0f});
    if (rt->LocalEulerAngles() != Vector3{}) rt->LocalEulerAngles({});
}

void Canvas::UpdateRootCanvases() {
    // Sizing a root changes no canvas's enabled state or parent, so the list holds still meanwhile.
    for (Canvas* c : RootCanvases())
        c->UpdateRootRect();
}

void Canvas::BuildDrawList(std::vector<DrawItem>& out) const {
    Transform* t = Transform::Of(gameObject());
    if (!t || !gameObject()->ActiveInHierarchy()) return;
    // Items of earlier roots stay in front and depths run on over the frame: after 10 items, this
    // tree starts at 10.
    std::size_t first = out.size();
    Vector2 screen = Display::Size();
    Draw(t, WalkState{}, out, Rect(0, 0, screen.x, screen.y));
    for (std::size_t i = first; i < out.size(); ++i)
        out[i].depth = static_cast<int>(i);
}

std::vector<DrawItem> Canvas::FrameDrawList() {
    std::vector<DrawItem> out;
    for (Canvas* c : RootCanvases())
        c->BuildDrawList(out);
    return out;
}

RaycastResult Canvas::Raycast(Vector2 screenPoint) {
    auto hits = RaycastImpl(screenPoint, false);
    return hits.empty() ? RaycastResult{} : hits.front();
}

std::vector<RaycastResult> Canvas::RaycastAll(Vector2 screenPoint) {
    return RaycastImpl(screenPoint, true);
}

} // namespace engine
