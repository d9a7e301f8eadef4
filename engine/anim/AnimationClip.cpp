/*
 * Builds clips from key tracks and events, and writes a clip's pose at a given time to an object
 * tree. AddKeys and AddEvent keep their lists in time order; Sample's search needs that order, so
 * code that fills a track directly must sort its keys too. Apply samples each track and sets the
 * value, while firing the events is left to the caller.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

// With keys (0, 1) and (2, 3), t = 0.5 gives 1 + (3 - 1) * 0.25 = 1.5. A track without keys gives
// 0, and Apply writes that 0.
float AnimationClip::Track::Sample(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The returns above leave t strictly between the first and last key times, so the result is
    // neither begin nor end and it - 1 is valid.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    float span = b.time - a.time;
    return span <= 0 ? b.value : Mathf::LerpUnclamped(a.value, b.value, (t - a.time) / span);
}

AnimationClip& AnimationClip::AddKeys(std::string path, AnimatedProperty property, std::vector<Key> keys) {
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, std::string s, float f, int i) {
    AnimationEvent e{std::move(functionName), std::move(s), f, i, time};
    // upper_bound places the event after those with the same time, so they stay in the order they
    // were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float v, const AnimationEvent& x) { return v < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

void AnimationClip::Apply(GameObject* root, float t) const {
    if (!root) return;
    for (const Track& track : tracks) {
        GameObject* o = track.path.empty() ? root : root->Find(track.path);
        // A track whose child isn't found is skipped, as is one whose component is missing below.
        if (!o) continue;
        float v = track.Sample(t);
        Transform* tr = Transform::Of(o);
        switch (track.property) {
        case AnimatedProperty::LocalScaleX:
            if (tr) tr->LocalScaleX(v);
            break;
        case AnimatedProperty::LocalScaleY:
            if (tr) tr->LocalScaleY(v);
            break;
        case AnimatedProperty::LocalScale:
            if (tr) tr->LocalScale({v, v, tr->LocalScale().z});
            break;
        case AnimatedProperty::LocalRotationZ:
            if (tr) tr->LocalRotationZ(v);
            break;
        case AnimatedProperty::AnchoredPositionX:
            if (auto* rt = RectTransform::Of(o)) rt->AnchoredPosition({v, rt->AnchoredPosition().y});
            break;
        case AnimatedProperty::AnchoredPositionY:
            if (auto* rt = RectTransform::Of(o)) rt->AnchoredPosition({rt->AnchoredPosition().x, v});
            break;
        case AnimatedProperty::GraphicAlpha:
            if (auto* g = o->GetComponent<Graphic>()) g->color.a = v;
            break;
        case AnimatedProperty::CanvasGroupAlpha:
            if (auto* g = o->GetComponent<CanvasGroup>()) g->alpha = v;
            break;
        case AnimatedProperty::Active:
            // The root's own active state is left alone. A child is switched only when its state
            // differs, and exactly 0.5 counts as inactive.
            if (o != root && o->ActiveSelf() != (v > 0.5f)) o->SetActive(v > 0.5f);
            break;
        }
    }
}

} // namespace engine
