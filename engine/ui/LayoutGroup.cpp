#include "engine/ui/LayoutGroup.h"

#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
std::vector<LayoutGroup*>& Groups() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

int Depth(const GameObject* o) {
    int d = 0;
    for (; o; o = o->Parent())
        ++d;
    return d;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 0x100000001b3ull;
}
std::uint64_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
} // namespace

void LayoutGroup::OnEnable() {
    dirty_ = true;
    auto& g = Groups();
    if (std::find(g.begin(), g.end(), this) == g.end()) g.push_back(this);
}

void LayoutGroup::OnDisable() {
    auto& g = Groups();
    g.erase(std::remove(g.begin(), g.end(), this), g.end());
}

RectTransform* LayoutGroup::Own() const {
    return RectTransform::Of(gameObject());
}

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

// What the group's result depends on: its size and its children, their order and active flags.
std::uint64_t LayoutGroup::Signature() const {
    std::uint64_t h = 0xcbf29ce484222325ull;
    GameObject* go = gameObject();
    if (RectTransform* rt = Own()) {
        Vector2 s = rt->Size();
        h = Mix(Mix(h, Bits(s.x)), Bits(s.y));
    }
    for (std::size_t i = 0, n = go->ChildCount(); i < n; ++i) {
        GameObject* c = go->GetChild(i);
        h = Mix(Mix(h, reinterpret_cast<std::uintptr_t>(c)), c->ActiveSelf() ? 1 : 0);
    }
    return h;
}

void LayoutGroup::Rebuild() {
    if (!gameObject() || !Own()) return;
    if (auto* fitter = gameObject()->GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        using Fit = ContentSizeFitter::FitMode;
        if (fitter->horizontalFit == Fit::PreferredSize)
            Own()->SetSizeWithCurrentAnchors(Axis::Horizontal, PreferredSize(0));
        if (fitter->verticalFit == Fit::PreferredSize)
            Own()->SetSizeWithCurrentAnchors(Axis::Vertical, PreferredSize(1));
    }
    Arrange();
    dirty_ = false;
    signature_ = Signature();
}

void LayoutGroup::RebuildDirty() {
    // Outer groups first, so an inner group sees the size its parent gave it; each depth is found once.
    std::vector<std::pair<int, LayoutGroup*>> todo;
    todo.reserve(Groups().size());
    for (LayoutGroup* g : Groups())
        if (g->IsActiveAndEnabled()) todo.emplace_back(Depth(g->gameObject()), g);
    std::stable_sort(todo.begin(), todo.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, g] : todo)
        if (g->dirty_ || g->Signature() != g->signature_) g->Rebuild();
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = Own();
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float available = rt ? (axis == 0 ? rt->Size().x : rt->Size().y) : 0.0f;
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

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
    child->SizeDelta(sd);
    SetChildAlongAxis(child, axis, pos);
}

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

float LayoutGroup::ChildFlexibleSize(RectTransform* child, int axis) {
    if (auto* le = child->Parts().layoutElement; le && le->Enabled()) {
        float v = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (v >= 0) return v;
    }
    return 0.0f;
}

} // namespace engine
