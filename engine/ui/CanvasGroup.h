#pragma once
// Alpha and input switches for a subtree. Alphas multiply down the tree; interactable and blocksRaycasts
// are and-ed down the tree, unless a group ignores its parents' groups.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    // Selectables below take no presses while false (they look disabled).
    bool interactable = true;
    // Graphics below are not hit by raycasts while false: taps go through to what lies under them.
    bool blocksRaycasts = true;
    // Start afresh: the groups above do not count for this subtree.
    bool ignoreParentGroups = false;
    template <class V> void Fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }

    void Awake() override;
    void OnDestroy() override;

    // Combined over this object and its ancestors (only enabled groups on active objects count).
    static float InheritedAlpha(const GameObject* object);
    static bool InheritedInteractable(const GameObject* object);
    static bool InheritedBlocksRaycasts(const GameObject* object);
};

} // namespace engine
