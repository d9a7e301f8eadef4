#include "scenes/RewardsLayout.h"

#include "scenes/SceneBuilding.h"

#include "ui/Palette.h"
#include "ui/UICoinRewardPool.h"
#include "ui/UIRewardAmount.h"
#include "ui/UIRewardAmountPool.h"
#include "ui/UIRewardAmountSpawner.h"
#include "ui/UIRewardBox.h"
#include "ui/UIRewardSpawner.h"
#include "ui/UITokenRewardPool.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace scenes;

namespace {

// Ten fly for any reward, and a second reward may start before the first has landed.
constexpr int kIcons = 20;
constexpr float kIconSize = 96.0f;

template <class Pool, class Icon>
Pool* IconPool(engine::GameObject* layer, const char* name, const char* sprite) {
    auto* pool = MakeRect(name, layer, {0, 0}, {0, 0})->gameObject()->AddComponent<Pool>();
    engine::Image* image =
        MakeImage(std::string(name) + "Icon", pool->gameObject(), sprite, {0, 0}, {kIconSize, kIconSize});
    image->raycastTarget = false;
    image->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    pool->originalObject = image->gameObject()->AddComponent<Icon>();
    image->gameObject()->SetActive(false);
    pool->initialCount = kIcons;
    return pool;
}

UIRewardAmountPool* AmountPool(engine::GameObject* layer) {
    auto* pool =
        MakeRect("RewardAmountPool", layer, {0, 0}, {0, 0})->gameObject()->AddComponent<UIRewardAmountPool>();
    engine::Text* text =
        MakeText("RewardAmount", pool->gameObject(), "", Palette::FontSize::heading, true, {0, 0}, {320, 90});
    text->color = Palette::textLight.To<engine::Color>();
    text->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* amount = text->gameObject()->AddComponent<UIRewardAmount>();
    amount->text = text;
    pool->originalObject = amount;
    text->gameObject()->SetActive(false);
    pool->initialCount = 4;
    return pool;
}

} // namespace

RewardsLayout::Effects RewardsLayout::Build(engine::GameObject* canvas, engine::Transform* coinCounter,
                                            engine::Transform* tokenCounter) {
    engine::GameObject* layer = MakeFill("RewardEffects", canvas)->gameObject();
    // Where the top bar's counters sit, for a scene without a top bar.
    auto* coinSpot = MakeRect("CoinCounterSpot", layer, {0, 0}, {10, 10});
    coinSpot->AnchorMin({0.0f, 1.0f});
    coinSpot->AnchorMax({0.0f, 1.0f});
    coinSpot->AnchoredPosition({190, -80});
    auto* tokenSpot = MakeRect("TokenCounterSpot", layer, {0, 0}, {10, 10});
    tokenSpot->AnchorMin({1.0f, 1.0f});
    tokenSpot->AnchorMax({1.0f, 1.0f});
    tokenSpot->AnchoredPosition({-190, -80});

    Effects effects;
    effects.spawner = layer->AddComponent<UIRewardSpawner>();
    effects.spawner->coinRewardPool =
        IconPool<UICoinRewardPool, UICoinReward>(layer, "CoinRewardPool", "icon_coin");
    effects.spawner->tokenRewardPool =
        IconPool<UITokenRewardPool, UITokenReward>(layer, "TokenRewardPool", "icon_token");
    effects.amountSpawner = layer->AddComponent<UIRewardAmountSpawner>();
    effects.amountSpawner->rewardAmountPool = AmountPool(layer);
    SetCounters(effects, coinCounter ? coinCounter : engine::Transform::Of(coinSpot->gameObject()),
                tokenCounter ? tokenCounter : engine::Transform::Of(tokenSpot->gameObject()));
    return effects;
}

void RewardsLayout::SetCounters(const Effects& effects, engine::Transform* coinCounter,
                                engine::Transform* tokenCounter) {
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
    auto* box = MakeRect("RewardBox", parent, position, {size, size});
    for (const char* frame : {"reward_box_closed", "reward_box_opening", "reward_box_open"})
        MakeImage(frame, box->gameObject(), frame, {0, 0}, {size, size})->raycastTarget = false;

    auto* animator = box->gameObject()->AddComponent<engine::Animator>();
    animator->AddState("Open", UIRewardBox::OpenClip());
    return box->gameObject()->AddComponent<UIRewardBox>();
}
