/*
 * Sets up the effect layer and tells both spawners where the coins and tokens have to fly. The
 * Effects returned by Build can be passed to SetCounters later to change the targets. The reward
 * box doesn't depend on the layer.
 */
#include "scenes/RewardsLayout.h"

#include "scenes/SceneBuilding.h"

#include "ui/UIRewardAmountSpawner.h"
#include "ui/UIRewardBox.h"
#include "ui/UIRewardSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

// With only a coin counter given, SetCounters gets that counter and the token target the spawner
// already has from the template, and writes the pair to both spawners. With neither given, the
// template's targets stand.
RewardsLayout::Effects RewardsLayout::Build(engine::GameObject* canvas, engine::Transform* coinCounter,
                                            engine::Transform* tokenCounter) {
    Effects effects;
    engine::GameObject* layer = scenes::FromTemplate("Rewards/RewardEffects", canvas);
    if (!layer) return effects;
    effects.spawner = layer->GetComponent<UIRewardSpawner>();
    effects.amountSpawner = layer->GetComponent<UIRewardAmountSpawner>();
    // The template aims at where the top bar shows its counters; the counters themselves, when there are.
    if (effects.spawner && (coinCounter || tokenCounter))
        SetCounters(effects, coinCounter ? coinCounter : effects.spawner->coinTarget.Get(),
                    tokenCounter ? tokenCounter : effects.spawner->tokenTarget.Get());
    return effects;
}

void RewardsLayout::SetCounters(const Effects& effects, engine::Transform* coinCounter,
                                engine::Transform* tokenCounter) {
    // Each spawner is checked by itself, since Build leaves either pointer null when its component
    // is missing.
    if (effects.spawner) {
        effects.spawner->coinTarget = coinCounter;
        effects.spawner->tokenTarget = tokenCounter;
    }
    if (effects.amountSpawner) {
        effects.amountSpawner->coinTransform = coinCounter;
        effects.amountSpawner->tokenTransform = tokenCounter;
    }
}

UIRewardBox* RewardsLayout::BuildRewardBox(engine::GameObject* parent, engine::Vector2 position, float size) {
    engine::GameObject* box = scenes::FromTemplate("Rewards/RewardBox", parent);
    if (!box) return nullptr;
    if (auto* rt = engine::RectTransform::Of(box)) {
        rt->AnchoredPosition(position);
        rt->SizeDelta({size, size});
    }
    return box->GetComponent<UIRewardBox>();
}
