/*
 * Keeps the enabled layout groups in a registry and rebuilds those whose inputs changed, outer
 * groups before inner ones. OnEnable and OnDisable maintain the registry; RebuildDirty walks it by
 * depth and calls Rebuild on groups that are dirty or report Changed. Rebuild applies a content
 * size fitter, runs the subclass's Arrange and then records the state Changed compares against.
 * The other methods serve Arrange and the size queries: they collect children, ask for their sizes
 * and place them relative to the group's top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {
// The enabled groups, in order of enabling, and the same groups by depth (outer first), kept between
// frames and sorted again only after a group was enabled or disabled or an object changed parents.
struct Registry {
    std::vector<LayoutGroup*> groups;
    std::vector<LayoutGroup*> byDepth;
    std::vector<LayoutGroup*> pass; // the pass's own copy: a layout may enable or disable groups
    bool sorted = false;
    // The value of GameObject::Reparentings() at the last sort; a different value means depths may
    // have changed.
    std::uint64_t reparentings = 0;
};
Registry& Groups() {
    static Registry registry;
    return registry;
}

// Counts the object itself, so a root has depth 1 and null has 0.
int Depth(const GameObject* o) {
    int d = 0;
    for (; o; o = o->Parent())
        ++d;
    return d;
}
} // namespace

void LayoutGroup::OnEnable() {
    // Forces a layout on the next pass, because changes made while the group was disabled were not
    // followed.
    dirty_ = true;
    auto& r = Groups();
    if (std::find(r.groups.begin(), r.groups.end(), this) == r.groups.end()) {
        r.groups.push_back(this);
        r.sorted = false;
    }
}

void LayoutGroup::OnDisable() {
    auto& r = Groups();
    auto at = std::remove(r.groups.begin(), r.groups.end(), this);
    // Nothing was removed, so the sorted order is still valid and the flag stays as it is.
    if (at == r.groups.end()) return;
    r.groups.erase(at, r.groups.end());
    r.sorted = false;
}

RectTransform* LayoutGroup::Own() const {
    return RectTransform::Of(gameObject());
}

// Inactive children, children without a RectTransform and those with an enabled ignoreLayout
// element take no part; the rest keep their sibling order, which is the order of placement.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    GameObject* go = gameObject();
    if (!go) return out;
    out.reserve(go->ChildCount());
    for (std::size_t i = 0, n = go->ChildCount(); i < n; ++i) {
        GameObject* c = go->GetChild(i);
        if (!c->ActiveSelf()) continue;
        RectTransform* rt = RectTransform::Of(c);
        if (!rt) continue;
        if (auto* le = rt->Parts().layoutElement; le && le->Enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Since the last layout: a child activated or deactivated, or the group's own size changed.
bool LayoutGroup::Changed() const {
    // Only a count is compared, so any activation since the last Rebuild triggers a new one.
    // Changes to fields such as spacing or padding are not noticed here.
    if (gameObject()->ChildActivations() != activations_) return true;
    RectTransform* rt = Own();
    return rt && !(rt->Size() == size_);
}

void LayoutGroup::Rebuild() {
    if (!gameObject() || !Own()) return;
    if (auto* fitter = gameObject()->GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        using Fit = ContentSizeFitter::FitMode;
        // The fitter resizes the group before Arrange, which reads that size to distribute and
        // align the children.
        if (fitter->horizontalFit == Fit::PreferredSize)
            Own()->SetSizeWithCurrentAnchors(Axis::Horizontal, PreferredSize(0));
        if (fitter->verticalFit == Fit::PreferredSize)
            Own()->SetSizeWithCurrentAnchors(Axis::Vertical, PreferredSize(1));
    }
    Arrange();
    dirty_ = false;
    // Recorded after the fitter and Arrange have run, so the group's own resizing doesn't count as
    // a change on the next pass.
    activations_ = gameObject()->ChildActivations();
    size_ = Own()->Size();
}

void LayoutGroup::RebuildDirty() {
    // Outer groups first, so an inner group sees the size its parent gave it.
    auto& r = Groups();
    if (!r.sorted || r.reparentings != GameObject::Reparentings()) {
        std::vector<std::pair<int, LayoutGroup*>> byDepth;
        byDepth.reserve(r.groups.size());
        for (LayoutGroup* g : r.groups)
            byDepth.emplace_back(Depth(g->gameObject()), g);
        // The stable sort keeps groups of equal depth in the order they were enabled.
        std::stable_sort(byDepth.begin(), byDepth.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        r.byDepth.clear();
        for (const auto& [depth, g] : byDepth)
            r.byDepth.push_back(g);
        r.sorted = true;
        r.reparentings = GameObject::Reparentings();
    }
    // A layout that enables or disables a group leaves this pass as it began; a group disabled by it is
    // skipped.
    std::vector<LayoutGroup*> pass = std::move(r.pass);
    // Iterates over a copy, since OnEnable and OnDisable may alter the registry during a Rebuild.
    // The buffer is borrowed from the registry and handed back at the end to reuse its capacity.
    pass.assign(r.byDepth.begin(), r.byDepth.end());
    for (LayoutGroup* g : pass)
        if (g->IsActiveAndEnabled() && (g->dirty_ || g->Changed())) g->Rebuild();
    r.pass = std::move(pass);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The alignment is a 3x3 grid numbered by rows: value 5 gives 5 % 3 = 2, so 1.0 (right), and 5
    // / 3 = 1, so 0.5 (middle).
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = Own();
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float available = rt ? (axis == 0 ? rt->Size().x : rt->Size().y) : 0.0f;
    // Negative when the content is too large; a centred block then overflows both sides equally, a
    // right-aligned one only to the left.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

// pos is the distance from the group's left or top edge to the child's near edge. Anchored y
// points up, so it is negated: pos 10, height 40 and pivot y 0.5 give -10 - 20 = -30. The other
// axis keeps its anchored position.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    child->AnchorMin({0, 1});
    child->AnchorMax({0, 1});
    Vector2 ap = child->AnchoredPosition();
    Vector2 size = child->SizeDelta();
    Vector2 pivot = child->Pivot();
    if (axis == 0)
        ap.x = pos + size.x * pivot.x;
    else
        ap.y = -pos - size.y * (1.0f - pivot.y);
    child->AnchoredPosition(ap);
}

void LayoutGroup::SetChildRect(RectTransform* child, Vector2 pos, Vector2 size) {
    if (!child) return;
    Vector2 pivot = child->Pivot();
    Vector2 ap{pos.x + size.x * pivot.x, -pos.y - size.y * (1.0f - pivot.y)};
    // A still layout leaves the child (and its cached matrices) untouched.
    if (child->AnchorMin() == Vector2{0, 1} && child->AnchorMax() == Vector2{0, 1} &&
        child->SizeDelta() == size && child->AnchoredPosition() == ap)
        return;
    child->Set({0, 1}, {0, 1}, pivot, ap, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    Vector2 sd = child->SizeDelta();
    child->AnchorMin({0, 1});
    child->AnchorMax({0, 1});
    if (axis == 0)
        sd.x = size;
    else
        sd.y = size;
    // The size must be set before placing, because the call below reads it back to work out the
    // pivot offset.
    child->SizeDelta(sd);
    SetChildAlongAxis(child, axis, pos);
}

// An enabled LayoutElement with a value set wins, even a value of 0; then an enabled nested group
// is asked, which can recurse down the hierarchy. Otherwise the minimum is 0.
float LayoutGroup::ChildMinSize(RectTransform* child, int axis) {
    GameObject* go = child->gameObject();
    if (auto* le = child->Parts().layoutElement; le && le->Enabled()) {
        float v = axis == 0 ? le->minWidth : le->minHeight;
        if (v >= 0) return v;
    }
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->Enabled()) return g->MinSize(axis);
    return 0.0f;
}

float LayoutGroup::ChildPreferredSize(RectTransform* child, int axis) {
    GameObject* go = child->gameObject();
    // The minimum is a floor for every source below: minimum 120 with preferred 80 yields 120. The
    // first source found decides, in the order element, nested group, text.
    float pref = ChildMinSize(child, axis);
    if (auto* le = child->Parts().layoutElement; le && le->Enabled()) {
        float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (v >= 0) return std::max(pref, v);
    }
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->Enabled())
        return std::max(pref, g->PreferredSize(axis));
    if (auto* t = go->GetComponent<Text>(); t && t->Enabled())
        return std::max(pref, axis == 0 ? t->PreferredWidth() : t->PreferredHeight());
    return pref;
}

// Only a LayoutElement can make a child flexible here; a nested group's own flexibility isn't
// consulted.
float LayoutGroup::ChildFlexibleSize(RectTransform* child, int axis) {
    if (auto* le = child->Parts().layoutElement; le && le->Enabled()) {
        float v = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (v >= 0) return v;
    }
    return 0.0f;
}

} // namespace engine
