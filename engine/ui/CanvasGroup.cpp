/*
 * Works out the alpha and input state that apply to an object by walking from it to the root and
 * folding in the enabled groups on the way. Nothing is cached, so a changed field counts at the
 * next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIPart.h"

namespace engine {

namespace {
template <typename F> void ForGroupsUp(const GameObject* object, F&& f) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        bool stop = false;
        for (std::size_t i = 0, n = o->ComponentCount(); i < n; ++i) {
            auto* g = dynamic_cast<CanvasGroup*>(o->GetComponentAt(i));
            if (!g || !g->Enabled()) continue;
            f(*g);
            // The walk stops only after this object's other components, so a second group beside
            // this one still counts. Alphas of 0.5 here and 0.8 on the parent give 0.4, or 0.5
            // with this flag set.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

void CanvasGroup::Awake() {
    UIPart<CanvasGroup>::Register(this, &UIParts::group);
}
void CanvasGroup::OnDestroy() {
    UIPart<CanvasGroup>::Unregister(this, &UIParts::group);
}

float CanvasGroup::InheritedAlpha(const GameObject* object) {
    float a = 1.0f;
    ForGroupsUp(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InheritedInteractable(const GameObject* object) {
    bool v = true;
    ForGroupsUp(object, [&](const CanvasGroup& g) { v = v && g.interactable; });
    return v;
}

bool CanvasGroup::InheritedBlocksRaycasts(const GameObject* object) {
    bool v = true;
    ForGroupsUp(object, [&](const CanvasGroup& g) { v = v && g.blocksRaycasts; });
    return v;
}

} // namespace engine
