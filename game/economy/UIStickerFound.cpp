/*
 * Runs the overlay that celebrates a found sticker, as one long coroutine. Show ends a previous
 * run and starts ShowCR, which steps through sound, texts, the sliding group row, the pop effect
 * and the coin award, with timed waits between them. The normal end, a replacement by a new Show
 * and the disabling of the component while visible all go through Finish, which hides the overlay
 * and calls the caller's callback.
 */
#include "economy/UIStickerFound.h"

#include "economy/Currency.h"
#include "economy/StickerCollection.h"
#include "economy/UIGiveSticker.h"
#include "economy/UIStickerGroup.h"
#include "foundation/audio/Sfx.h"
#include "ui/UIRewardSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <utility>

namespace {

template <class C> void SetActive(const engine::Ref<C>& part, bool active) {
    if (C* c = part.Get()) c->gameObject()->SetActive(active);
}

template <class C> engine::Transform* TransformOf(const engine::Ref<C>& part) {
    C* c = part.Get();
    return c ? engine::Transform::Of(c->gameObject()) : nullptr;
}

engine::Vector3 WithX(engine::Transform* t, float x) {
    engine::Vector3 p = t->LocalPosition();
    return {x, p.y, p.z};
}

void PlaceX(engine::Transform* t, float x) {
    if (!t) return;
    engine::Vector3 p = t->LocalPosition();
    t->LocalPosition({x, p.y, p.z});
}

} // namespace

void UIStickerFound::Start() {
    BaseSceneComponent::Start();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Brings the overlay to its parent's origin, wherever it was placed in the scene.
        if (engine::Transform* t = engine::Transform::Of(group->gameObject())) t->LocalPosition({});
        group->alpha = 0.0f;
        group->gameObject()->SetActive(false);
    }
}

void UIStickerFound::OnDisable() {
    if (isVisible()) Finish();
    BaseSceneComponent::OnDisable();
}

bool UIStickerFound::isVisible() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    // ActiveSelf is the overlay's own flag, so it still reads true when a parent has been switched
    // off; OnDisable relies on that to finish a show cut short.
    return group && group->gameObject()->ActiveSelf();
}

void UIStickerFound::Show(const std::u16string& word) {
    StickerCollection* album = StickerCollection::Find();
    // A word without a sticker, or a missing album, shows nothing.
    if (const Sticker* sticker = album ? album->FindSticker(word) : nullptr) Show(*sticker, {});
}

void UIStickerFound::Show(const Sticker& sticker, std::function<void()> onDone) {
    engine::Debug::Log("[UIStickerFound] Show " + sticker.name);
    if (show_) {
        StopCoroutine(show_);
        // The earlier show's callback runs here, before the new one is stored over it.
        Finish();
    }
    onDone_ = std::move(onDone);
    show_ = StartCoroutine(ShowCR(sticker));
}

void UIStickerFound::Finish() {
    if (UIGiveSticker* give = uiGiveSticker.Get()) give->Hide();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        group->gameObject()->SetActive(false);
    }
    // The callback is taken out of the field before it is called. A second Finish therefore
    // doesn't call it again, and a new one stored by a Show from inside the callback isn't wiped.
    if (auto done = std::exchange(onDone_, {})) done();
}

// Takes the sticker by value: the coroutine outlives the call to Show, and the caller's reference
// may not.
engine::Routine UIStickerFound::ShowCR(Sticker sticker) {
    StickerCollection* album = StickerCollection::Find();
    const StickerGroup* group = album ? album->FindStickerGroup(sticker.groupId) : nullptr;
    UIStickerGroup* row = uiStickerGroup.Get();
    if (row && group) {
        row->SetStickerGroup(*group);
        // The overlay's row is for display; collecting is left to the album.
        row->canShowCollectButton = false;
        row->Refresh();
    }
    // Parked off to the left before the overlay is switched on, so the row isn't seen in the
    // middle first.
    PlaceX(TransformOf(uiStickerGroup), -2000.0f);
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->gameObject()->SetActive(true);
    SetActive(messageText, false);
    SetActive(stickerText, false);
    co_await engine::WaitForSeconds(1.0f);

    if (Sfx* sfx = Sfx::Find()) sfx->Play("PuzzleCompleteJingle");
    if (engine::CanvasGroup* g = canvasGroup.Get()) engine::Tweens::Fade(g, 1.0f, 0.2f);
    co_await engine::WaitForSeconds(0.25f);

    SetActive(messageText, true);
    co_await engine::WaitForSeconds(0.5f);

    if (engine::Text* t = stickerText.Get()) {
        t->text = "\"" + sticker.name + "\"";
        t->gameObject()->SetActive(true);
    }
    co_await engine::WaitForSeconds(0.5f);

    // Slides to x = 0 and keeps its height; the wait below matches the tween's half second.
    if (engine::Transform* t = TransformOf(uiStickerGroup))
        engine::Tweens::LocalMove(t, WithX(t, 0.0f), 0.5f);
    co_await engine::WaitForSeconds(0.5f);

    UIGiveSticker* give = uiGiveSticker.Get();
    engine::Transform* place = row ? row->GetStickerIconTransform(sticker.indexInGroup) : nullptr;
    if (give && place) {
        place->SetAsLastSibling();
        if (engine::Transform* effect = engine::Transform::Of(give->gameObject())) {
            // As a child of the icon's place at zero offset, the effect sits on the sticker and
            // rides along when the row slides out.
            effect->SetParent(place, false);
            effect->LocalPosition({});
        }
        give->SetIconSprite(album ? album->GetStickerTexture(sticker) : nullptr);
        give->Show();
    }
    // The effect runs on by itself: its icon starts to settle 2.125 s after Show, so about 0.6 s
    // after the coins are added.
    co_await engine::WaitForSeconds(1.5f);

    // The balance rises here, apart from the flying coins, so it doesn't depend on a spawner being
    // there.
    if (Currency* currency = Currency::Find())
        currency->IncreaseBy(CurrencyType::Coins, StickerCollection::FoundCoins, 0.2f);
    if (UIRewardSpawner* spawner = UIRewardSpawner::Find()) {
        // Without the effect the coins start from the zero position.
        engine::Transform* from = give ? engine::Transform::Of(give->gameObject()) : nullptr;
        StartCoroutine(spawner->SpawnCoins(0.0f, from ? from->Position() : engine::Vector3{},
                                           StickerCollection::FoundCoins, StickerCollection::FoundCoins));
    }
    co_await engine::WaitForSeconds(2.0f);

    // Leaves to the right, the way it was already travelling.
    if (engine::Transform* t = TransformOf(uiStickerGroup))
        engine::Tweens::LocalMove(t, WithX(t, 2000.0f), 0.5f);
    co_await engine::WaitForSeconds(0.5f);

    if (engine::CanvasGroup* g = canvasGroup.Get()) engine::Tweens::Fade(g, 0.0f, 0.25f);
    co_await engine::WaitForSeconds(0.1f);
    Finish();
}
