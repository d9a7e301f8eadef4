#include "ui/UIRewardAmountSpawner.h"

#include "ui/UIRewardAmount.h"
#include "ui/UIRewardAmountPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"

#include <sstream>

namespace {
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
} // namespace

engine::Routine UIRewardAmountSpawner::Spawn(float delay, CurrencyType type, int amount) {
    engine::Debug::LogVerbose("SPAWN - " + Number(delay) + "  amount - " + std::to_string(amount));
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    if (amount <= 0) co_return;
    // No counters in this scene: the credit stands on its own.
    if (InstanceDoesNotExist()) co_return;
    engine::Ref<UIRewardAmount> text(Instance()->Show(type, amount));
    // Done once the text is back in its pool.
    // A named wait: a temporary in the co_await would be destroyed twice by this compiler.
    engine::WaitWhile showing([text] { return text && text->gameObject()->ActiveSelf(); });
    co_await showing;
}

UIRewardAmount* UIRewardAmountSpawner::Show(CurrencyType type, int amount) {
    UIRewardAmountPool* pool = rewardAmountPool.Get();
    engine::Transform* coin = coinTransform.Get();
    engine::Transform* token = tokenTransform.Get();
    if (!pool || !coin || !token) {
        engine::Debug::LogError("[UIRewardAmountSpawner] counters or pool not set");
        return nullptr;
    }
    UIRewardAmount* item = pool->GetObject();
    if (!item) return nullptr;
    engine::Transform::Of(item->gameObject())->SetParent(engine::Transform::Of(gameObject()), false);
    engine::Vector3 start = (type == CurrencyType::Tokens ? token : coin)->Position();
    // The text's travel follows the distance between the two counters, so it rises clear of its neighbour.
    float distance = (coin->Position().x - token->Position().x) * 0.3f;
    engine::Ref<UIRewardAmountPool> poolRef(pool);
    engine::Ref<UIRewardAmount> itemRef(item);
    item->Animate(start, distance, amount, [poolRef, itemRef] {
        if (UIRewardAmountPool* p = poolRef.Get()) p->ReturnObject(itemRef.Get());
    });
    return item;
}

void UIRewardAmountSpawner::Debug_Spawn(float delay, CurrencyType type, int amount) {
    StartCoroutine(Spawn(delay, type, amount));
}
