#include "ui/UIRewardAmountSpawner.h"

#include "ui/UIRewardAmount.h"
#include "ui/UIRewardAmountPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"

#include <memory>
#include <sstream>

namespace {
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
} // namespace

engine::Routine UIRewardAmountSpawner::Spawn(float delay, CurrencyType type, int amount) {
    engine::Debug::Log("SPAWN - " + Number(delay) + "  amount - " + std::to_string(amount));
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    if (amount <= 0) co_return;
    if (InstanceDoesNotExist()) co_return; // no counters in this scene: the credit stands on its own
    co_await Instance()->ShowCR(type, amount);
}

engine::Routine UIRewardAmountSpawner::ShowCR(CurrencyType type, int amount) {
    UIRewardAmountPool* pool = rewardAmountPool.Get();
    engine::Transform* coin = coinTransform.Get();
    engine::Transform* token = tokenTransform.Get();
    if (!pool || !coin || !token) {
        engine::Debug::LogError("[UIRewardAmountSpawner] counters or pool not set");
        co_return;
    }
    UIRewardAmount* item = pool->GetObject();
    if (!item) co_return;
    engine::Transform::Of(item->gameObject())->SetParent(engine::Transform::Of(gameObject()), false);
    engine::Vector3 start = (type == CurrencyType::Tokens ? token : coin)->Position();
    // The text's travel follows the distance between the two counters, so it rises clear of its neighbour.
    float distance = (coin->Position().x - token->Position().x) * 0.3f;
    auto done = std::make_shared<bool>(false);
    engine::Ref<UIRewardAmountPool> poolRef(pool);
    engine::Ref<UIRewardAmount> itemRef(item);
    item->Animate(start, distance, amount, [poolRef, itemRef, done] {
        if (UIRewardAmountPool* p = poolRef.Get()) p->ReturnObject(itemRef.Get());
        *done = true;
    });
    // A named wait, not a temporary inside the co_await: our compiler ends such a temporary's captures
    // one time too many, which frees `done` while the animation still holds it (the sanitizer build saw it).
    const engine::WaitUntil finished([done] { return *done; });
    co_await finished;
}

void UIRewardAmountSpawner::Debug_Spawn(float delay, CurrencyType type, int amount) {
    StartCoroutine(Spawn(delay, type, amount));
}
