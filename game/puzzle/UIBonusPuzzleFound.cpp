/*
 * Plays a timed overlay as one coroutine: ShowCR wakes the canvas group, brings up star, glow,
 * message and phrase step by step, gives CoinGift coins, fades out and then calls the caller's
 * callback. The group object's active flag is the shared state: Start and OnDisable clear it,
 * ShowCR sets and finally clears it, and IsVisible reads it. Update turns the glow on its own,
 * outside that sequence.
 */
#include "puzzle/UIBonusPuzzleFound.h"

#include "economy/Currency.h"
#include "foundation/audio/Sfx.h"
#include "puzzle/Puzzles.h"
#include "ui/UIRewardSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <utility>

namespace {

// A part that isn't set in the scene, or is gone, is skipped, so the sequence still runs without
// it.
template <class C> void SetActive(const engine::Ref<C>& part, bool active) {
    if (C* c = part.Get()) c->gameObject()->SetActive(active);
}

template <class C> engine::Transform* TransformOf(const engine::Ref<C>& part) {
    C* c = part.Get();
    return c ? engine::Transform::Of(c->gameObject()) : nullptr;
}

} // namespace

void UIBonusPuzzleFound::Start() {
    BaseSceneComponent::Start();
    // The overlay begins inactive, so IsVisible is false and CanShow true until the first Show.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        if (engine::Transform* t = engine::Transform::Of(group->gameObject())) t->LocalPosition({});
        group->alpha = 0.0f;
        group->gameObject()->SetActive(false);
    }
}

void UIBonusPuzzleFound::Update() {
    // The glow turns a degree a frame while it shows.
    engine::Image* image = glow.Get();
    if (!image || !image->gameObject()->ActiveInHierarchy()) return;
    if (engine::Transform* t = engine::Transform::Of(image->gameObject()))
        t->LocalRotationZ(t->LocalEulerAngles().z + 1.0f);
}

void UIBonusPuzzleFound::OnDisable() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        group->gameObject()->SetActive(false);
    }
    BaseSceneComponent::OnDisable();
}

bool UIBonusPuzzleFound::IsVisible() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    // Goes by the active flag, not the alpha, so the opening second of ShowCR already counts as
    // visible even when nothing has faded in yet.
    return group && group->gameObject()->ActiveInHierarchy();
}

void UIBonusPuzzleFound::Show(int bonusPuzzleNumber, std::function<void()> onDone) {
    engine::Debug::Log("[UIBonusPuzzleFound] Show " + std::to_string(bonusPuzzleNumber));
    // A run that is stopped here never reaches its end, so its onDone isn't called; callers who
    // need it should check CanShow first.
    if (show_) StopCoroutine(show_);
    show_ = StartCoroutine(ShowCR(bonusPuzzleNumber, std::move(onDone)));
}

engine::Routine UIBonusPuzzleFound::ShowCR(int bonusPuzzleNumber, std::function<void()> onDone) {
    Puzzles* puzzles = Puzzles::Find();
    const PuzzlesAsset::Puzzle* puzzle =
        puzzles ? puzzles->FindBonusPuzzleWithNumber(bonusPuzzleNumber) : nullptr;
    // The phrase is copied before the first wait, so no puzzle pointer has to stay valid across
    // the seconds that follow.
    const std::string phrase = puzzle ? puzzle->image : std::string();
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group) group->gameObject()->SetActive(true);
    SetActive(messageText, false);
    SetActive(phraseText, false);
    SetActive(glowCanvasGroup, false);
    SetActive(starCanvasGroup, false);
    // An earlier run may have been cut off in the middle of a fade or pulse, so alpha and scale go
    // back to their starting values.
    for (engine::CanvasGroup* part : {starCanvasGroup.Get(), glowCanvasGroup.Get()}) {
        if (!part) continue;
        part->alpha = 0.0f;
        if (engine::Transform* t = engine::Transform::Of(part->gameObject()))
            t->LocalScale({1.0f, 1.0f, 1.0f});
    }
    co_await engine::WaitForSeconds(1.0f);

    if (Sfx::InstanceExists()) Sfx::Instance()->Play("PuzzleCompleteJingle");
    // The reference is read again after a wait, as the object may have gone in the meantime.
    if ((group = canvasGroup.Get())) engine::Tweens::Fade(group, 1.0f, 0.25f);
    co_await engine::WaitForSeconds(1.0f);

    SetActive(starCanvasGroup, true);
    if (engine::CanvasGroup* star = starCanvasGroup.Get()) {
        engine::Tweens::Fade(star, 1.0f, 0.25f);
        // Two yoyo loops of 0.25 s grow the star to 1.25 and bring it back to 1.0.
        engine::Tweens::Scale(TransformOf(starCanvasGroup), 1.25f, 0.25f).SetLoops(2, engine::LoopType::Yoyo);
    }
    SetActive(glowCanvasGroup, true);
    if (engine::CanvasGroup* g = glowCanvasGroup.Get()) engine::Tweens::Fade(g, 0.5f, 0.25f);
    co_await engine::WaitForSeconds(1.5f);

    SetActive(messageText, true);
    co_await engine::WaitForSeconds(1.5f);

    if (engine::Text* text = phraseText.Get()) {
        text->text = phrase;
        text->gameObject()->SetActive(true);
    }
    co_await engine::WaitForSeconds(1.5f);

    // Reached 6.5 s into the run (1 + 1 + 1.5 + 1.5 + 1.5). The credit is separate from the flying
    // icons, so a missing spawner costs only the animation.
    if (Currency* currency = Currency::Find())
        currency->CreditPendingLater(Currency::PendingId::BonusFound, CurrencyType::Coins, CoinGift, 0.5f);
    if (UIRewardSpawner::InstanceExists()) {
        engine::Transform* star = TransformOf(starCanvasGroup);
        engine::Vector3 from = star ? star->Position() : engine::Vector3{};
        StartCoroutine(
            UIRewardSpawner::Instance()->SpawnCoins(0.0f, from, UIRewardSpawner::MaxIcons, CoinGift));
    }
    co_await engine::WaitForSeconds(4.0f);

    if ((group = canvasGroup.Get())) engine::Tweens::Fade(group, 0.0f, 0.25f);
    // As long as the fade, so the object isn't switched off while still partly visible.
    co_await engine::WaitForSeconds(0.25f);

    if ((group = canvasGroup.Get())) group->gameObject()->SetActive(false);
    // Called after the overlay is inactive, so CanShow is already true inside the callback. The
    // overload without a callback passes an empty function, hence the check.
    if (onDone) onDone();
}
