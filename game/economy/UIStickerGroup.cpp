/*
 * Draws one sticker group and pays out its reward. SetStickerGroup chooses the group, and Refresh
 * redraws everything from the album's records, so the row keeps no progress of its own. A click on
 * the collect button runs CollectCR, which pays the coins, records the reward and refreshes the
 * row after a pause.
 */
#include "economy/UIStickerGroup.h"

#include "economy/Currency.h"
#include "economy/StickerCollection.h"
#include "foundation/audio/Sfx.h"
#include "foundation/text/StringTable.h"
#include "online/FacebookConnect.h"
#include "ui/UIRewardSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <algorithm>

namespace {

template <class C> void SetActive(const engine::Ref<C>& part, bool active) {
    if (C* c = part.Get()) c->gameObject()->SetActive(active);
}

} // namespace

void UIStickerGroup::Awake() {
    BaseSceneComponent::Awake();
    if (engine::Button* b = collectButton.Get()) b->onClick.Subscribe([this] { OnCollectButton(); });
}

void UIStickerGroup::SetStickerGroup(const StickerGroup& group) {
    // Keeps a pointer, not a copy, so the group must outlive the row. Nothing is redrawn until
    // Refresh.
    stickerGroup = &group;
}

engine::RawImage* UIStickerGroup::Icon(int index) const {
    switch (index) {
    case 0:
        return stickerIcon0.Get();
    case 1:
        return stickerIcon1.Get();
    case 2:
        return stickerIcon2.Get();
    default:
        return nullptr;
    }
}

engine::Transform* UIStickerGroup::GetStickerIconTransform(int index) const {
    engine::RawImage* icon = Icon(index);
    return icon ? engine::Transform::Of(icon->gameObject()) : nullptr;
}

void UIStickerGroup::Refresh() {
    StickerCollection* album = StickerCollection::Find();
    if (!stickerGroup || !album) return;
    const StickerGroup& g = *stickerGroup;
    // A title without an entry in the string table shows the group's raw name.
    if (engine::Text* t = nameText.Get()) t->text = StringTable::Get(g.name).value_or(g.name);
    for (const Sticker& s : g.stickers) {
        // The place comes from the sticker's own index, not its position in the list; an index
        // outside 0 to 2 is skipped.
        engine::RawImage* icon = Icon(s.indexInGroup);
        if (!icon) continue;
        bool owned = album->IsStickerOwned(s);
        icon->texture = owned ? album->GetStickerTexture(s) : album->GetStickerSilhouette(s);
        // Without a picture the place shows nothing rather than a blank square.
        icon->color.a = icon->texture ? 1.0f : 0.0f;
    }
    if (engine::Text* t = rewardText.Get()) t->text = std::to_string(g.coins);
    bool complete = album->IsStickerGroupComplete(g);
    // An incomplete group shows the coin; a complete one adds the button where allowed; a
    // collected one shows just the tick.
    bool collected = complete && album->WasStickerGroupRewardReceived(g);
    SetActive(collectButton, canShowCollectButton && complete && !collected);
    SetActive(coin, !collected);
    SetActive(tick, collected);
}

void UIStickerGroup::OnCollectButton() {
    StartCoroutine(CollectCR());
}

engine::Routine UIStickerGroup::CollectCR() {
    StickerCollection* album = StickerCollection::Find();
    // Guards against paying twice. There is no wait between this check and the recording of the
    // reward below, so a second click can't slip in between; it finds the reward received and ends
    // here.
    if (!stickerGroup || !album || album->WasStickerGroupRewardReceived(*stickerGroup)) co_return;
    // The reference stays on this group through the payment and the record, even though the field
    // could be pointed at another.
    const StickerGroup& g = *stickerGroup;
    if (Sfx* sfx = Sfx::Find()) sfx->Play("ButtonForward");
    SetActive(collectButton, false);
    if (Currency* currency = Currency::Find()) currency->IncreaseBy(CurrencyType::Coins, g.coins, 0.25f);
    if (UIRewardSpawner* spawner = UIRewardSpawner::Find()) {
        engine::Image* c = coin.Get();
        engine::Transform* from = c ? engine::Transform::Of(c->gameObject()) : nullptr;
        // A reward of 30 passes 5 and 30 to the spawner, a reward of 3 passes 3 and 3: the first
        // number is capped at five, the second is the full amount.
        StartCoroutine(spawner->SpawnCoins(0.0f, from ? from->Position() : engine::Vector3{},
                                           std::min(g.coins, 5), g.coins));
    }
    album->SetStickerGroupRewardReceived(g);
    // Flagged with the record, so an album closed during the pause still reaches the cloud copy.
    FacebookConnect::ProgressUpdated();
    co_await engine::WaitForSeconds(1.0f);
    // The coin stays in place during the pause; this swaps it for the tick.
    Refresh();
}
