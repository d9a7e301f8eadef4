/*
 * Plays the pop of a sticker onto its place. Show starts the timed sequence in ShowCR, which
 * switches the effect object on, resets scales and opacity, and then hands the motion to tweens.
 * Update turns the glow separately, while that object is active. The sequence leaves the object on
 * when it ends, so the owner calls Hide to put the effect away.
 */
#include "economy/UIGiveSticker.h"

#include "foundation/audio/Sfx.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Transform.h"

namespace {

void PlaySound(const char* name) {
    if (Sfx* found = Sfx::Find()) found->Play(name);
}

template <class C> engine::Transform* TransformOf(const engine::Ref<C>& part) {
    C* c = part.Get();
    return c ? engine::Transform::Of(c->gameObject()) : nullptr;
}

} // namespace

void UIGiveSticker::Start() {
    BaseSceneComponent::Start();
    if (engine::GameObject* g = gfx.Get()) g->SetActive(false);
}

void UIGiveSticker::Update() {
    // The glow turns a degree a frame while the effect shows.
    engine::GameObject* g = gfx.Get();
    if (!g || !g->ActiveInHierarchy()) return;
    if (engine::Transform* t = TransformOf(glow)) t->LocalRotationZ(t->LocalEulerAngles().z + 1.0f);
}

// ShowCR doesn't touch the picture, so it is set before Show.
void UIGiveSticker::SetIconSprite(std::shared_ptr<engine::Texture> picture) {
    if (engine::RawImage* image = icon.Get()) image->texture = std::move(picture);
}

void UIGiveSticker::Show() {
    // A repeated Show stops the running sequence and begins again from the first step.
    if (show_) StopCoroutine(show_);
    show_ = StartCoroutine(ShowCR());
}

void UIGiveSticker::Hide() {
    if (show_) StopCoroutine(show_);
    if (engine::GameObject* g = gfx.Get()) g->SetActive(false);
}

engine::Routine UIGiveSticker::ShowCR() {
    if (engine::GameObject* g = gfx.Get()) g->SetActive(true);
    PlaySound("FoundStickerPop");
    engine::Transform* iconT = TransformOf(iconCanvasGroup);
    engine::Transform* glowT = TransformOf(glowCanvasGroup);
    // The last run left the icon at scale 1, so the swollen size is set again.
    if (iconT) iconT->LocalScale({1.5f, 1.5f, 1.0f});
    if (glowT) glowT->LocalScale({1.0f, 1.0f, 1.0f});
    if (engine::CanvasGroup* c = iconCanvasGroup.Get()) {
        c->alpha = 0.0f;
        engine::Tweens::Fade(c, 1.0f, 0.25f);
    }
    if (engine::CanvasGroup* c = glowCanvasGroup.Get()) c->alpha = 0.0f;
    // The two yoyo loops take the icon from 1.5 to 1.65 and back.
    if (iconT) engine::Tweens::Scale(iconT, 1.65f, 0.25f).SetLoops(2, engine::LoopType::Yoyo);
    co_await engine::WaitForSeconds(0.125f);

    if (engine::CanvasGroup* c = glowCanvasGroup.Get()) engine::Tweens::Fade(c, 1.0f, 0.25f);
    // Settling starts 0.125 + 1 + 1 = 2.125 s after the pop.
    co_await engine::WaitForSeconds(1.0f);
    co_await engine::WaitForSeconds(1.0f);

    PlaySound("FoundStickerAward");
    // Looked up again, since the icon may have gone during the waits.
    if ((iconT = TransformOf(iconCanvasGroup))) engine::Tweens::Scale(iconT, 1.0f, 0.25f);
    if (engine::CanvasGroup* c = glowCanvasGroup.Get()) engine::Tweens::Fade(c, 0.0f, 0.25f);
    co_await engine::NextFrame();
}
