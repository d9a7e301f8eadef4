/*
 * Turns a reward into a stream of pooled icons flying to a counter. SpawnCR waits, starts the
 * amount text and launches icons one by one; Launch takes each from its pool and SpawnReward runs
 * its tweens, whose completion gives the icon back. The move, scale and fade are timed as shares
 * of moveDuration, so changing that one value keeps them in step.
 */
#include "ui/UIRewardSpawner.h"

#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIScreens.h"
#include "ui/UICoinRewardPool.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIRewardAmountSpawner.h"
#include "ui/UITokenRewardPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Transform.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

engine::Routine UIRewardSpawner::SpawnCoins(float delay, engine::Vector3 position, int count, int amount) {
    return SpawnCR(CurrencyType::Coins, delay, position, count, amount);
}

engine::Routine UIRewardSpawner::SpawnTokens(float delay, engine::Vector3 position, int count, int amount) {
    return SpawnCR(CurrencyType::Tokens, delay, position, count, amount);
}

engine::Routine UIRewardSpawner::SpawnCR(CurrencyType type, float delay, engine::Vector3 position, int count,
                                         int amount) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    // Runs as its own coroutine on this spawner, so the text's delay and fade don't hold up the
    // icons. An amount of 0 or less still lets the icons fly.
    if (amount > 0) StartCoroutine(UIRewardAmountSpawner::Spawn(0.5f, type, amount));
    // A whole purse of icons would bury the screen and outlast the counter's count-up.
    int icons = std::clamp(count, 0, MaxIcons);
    for (int i = 0; i < icons; ++i) {
        if (type == CurrencyType::Coins)
            SpawnCoin(position);
        else
            SpawnToken(position);
        // The wait also follows the last icon, and the routine doesn't wait for landings: with the
        // default values, 10 icons leave over 0.9 s, the routine ends at about 1 s and the last
        // icon lands at about 1.9 s.
        co_await engine::WaitForSeconds(interval);
    }
}

// One body for both currencies: the icon's type comes from what the pool's GetObject returns, so
// the callback hands the pool its own type back. The callback holds references, not raw pointers,
// and checks the pool before using it.
template <class Pool>
void UIRewardSpawner::Launch(Pool* pool, const char* what, engine::Vector3 position,
                             engine::Transform* target) {
    if (!pool) {
        engine::Debug::LogError(std::string("[UIRewardSpawner] no ") + what + " pool");
        return;
    }
    auto* icon = pool->GetObject();
    if (!icon) return;
    engine::Ref<Pool> poolRef(pool);
    engine::Ref<std::remove_pointer_t<decltype(icon)>> iconRef(icon);
    SpawnReward(icon, position, target, [poolRef, iconRef] {
        if (Pool* p = poolRef.Get()) p->ReturnObject(iconRef.Get());
    });
}

void UIRewardSpawner::SpawnCoin(engine::Vector3 position) {
    Launch(coinRewardPool.Get(), "coin", position, coinTarget.Get());
}

void UIRewardSpawner::SpawnToken(engine::Vector3 position) {
    Launch(tokenRewardPool.Get(), "token", position, tokenTarget.Get());
}

void UIRewardSpawner::SpawnReward(UIReward* reward, engine::Vector3 position, engine::Transform* target,
                                  std::function<void()> onLanded) {
    engine::Transform* t = engine::Transform::Of(reward->gameObject());
    t->SetParent(engine::Transform::Of(gameObject()), false);
    t->Position(position);
    // Icons are reused, so the scale is set afresh before the tween below starts from it.
    t->LocalScale({1.0f, 1.0f, 1.0f});
    const float d = moveDuration;
    // The counter's place at launch: a counter that moves meanwhile doesn't steer icons in flight.
    engine::Vector3 to = target ? target->Position() : position;
    // With no target the icon stays where it started, but the move still completes after d seconds
    // and returns it to the pool.
    engine::Tweens::Move(t, to, d).SetEase(engine::Ease::InOutSine).OnComplete(std::move(onLanded));
    // Grows to 1.75 and shrinks back in 0.4 d each, so it is at normal size again at 0.8 d, before
    // it lands.
    engine::Tweens::Scale(t, 1.75f, 0.4f * d).SetLoops(2, engine::LoopType::Yoyo);
    // The shares add up to the whole flight: 0.25 d fading in, 0.6 d at full alpha and 0.15 d
    // fading to 0.1. An icon without a group flies without the fade.
    if (engine::CanvasGroup* group = reward->canvasGroup.Get()) {
        group->alpha = 0.0f;
        engine::TweenService::Instance()
            ->CreateSequence()
            .SetTarget(group)
            .Append(engine::Tweens::Fade(group, 1.0f, 0.25f * d).SetEase(engine::Ease::Linear))
            .AppendInterval(0.6f * d)
            .Append(engine::Tweens::Fade(group, 0.1f, 0.15f * d).SetEase(engine::Ease::Linear));
    }
}

// The puzzle screen is tried first, so it wins if both screens are visible.
engine::Vector3 UIRewardSpawner::TesterPosition() const {
    UIScreens* screens = UIScreens::Find();
    if (screens) {
        if (UIPuzzleScreen* puzzle = screens->puzzleScreen.Get(); puzzle && puzzle->visible())
            return engine::Transform::Of(puzzle->gameObject())->Position();
        if (UIHomeScreen* home = screens->homeScreen.Get(); home && home->visible())
            return engine::Transform::Of(home->gameObject())->Position();
    }
    return {0.0f, 0.0f, 0.0f};
}

void UIRewardSpawner::Debug_SpawnCoin() {
    SpawnCoin(TesterPosition());
}
void UIRewardSpawner::Debug_SpawnToken() {
    SpawnToken(TesterPosition());
}

// The count doubles as the amount: 25 shows "+25" but launches 10 icons.
void UIRewardSpawner::Debug_Spawn(bool coins, int count) {
    StartCoroutine(coins ? SpawnCoins(1.0f, TesterPosition(), count, count)
                         : SpawnTokens(1.0f, TesterPosition(), count, count));
}
