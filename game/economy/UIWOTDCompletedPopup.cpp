/*
 * Plays the reward sequence for a solved word and makes sure its tokens are paid once. Show
 * reserves the day's tokens as pending currency, fills in the word and picture and starts ShowCR,
 * which reveals the parts in turn and waits for the first click. Credit turns the reservation into
 * balance, called from ShowCR after that click, from OnHide if the popup closes earlier, or from
 * the next Show. The pending_ flag ties these paths together: whichever comes first clears it.
 */
#include "economy/UIWOTDCompletedPopup.h"

#include "economy/Currency.h"
#include "economy/WOTD.h"
#include "foundation/audio/Sfx.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Puzzles.h"
#include "ui/UIRewardSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <algorithm>

namespace {

constexpr Currency::PendingId kPendingId = Currency::PendingId::WOTD;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
template <class C> void SetActive(const engine::Ref<C>& part, bool active) {
    if (C* c = part.Get()) c->gameObject()->SetActive(active);
}

void PlaySound(const char* name) {
    if (Sfx* sfx = Sfx::Find()) sfx->Play(name);
}

} // namespace

void UIWOTDCompletedPopup::Start() {
    UIPopup::Start();
}

void UIWOTDCompletedPopup::Localise(const engine::Ref<engine::Text>& text, const char* id) const {
    if (engine::Text* t = text.Get()) t->text = StringTable::Get(id).value_or("");
}

void UIWOTDCompletedPopup::Show() {
    // A reservation left from an earlier showing is paid first, because tokens is overwritten
    // below and the old amount would be lost.
    if (pending_) Credit();
    // Two running sequences would switch the same parts on and off against each other.
    if (show_) StopCoroutine(show_);
    clickCount = 0;
    WOTD* wotd = WOTD::Find();
    tokens = wotd ? wotd->GetRewardForToday() : 0;
    // A zero reward or a missing Currency reserves nothing, so pending_ stays false and the popup
    // runs without paying.
    if (Currency* currency = Currency::Find(); currency && tokens > 0) {
        currency->AddPending(kPendingId, CurrencyType::Tokens, tokens);
        pending_ = true;
    }
    if (engine::Text* t = wotdText.Get()) t->text = wotd ? wotd->GetLetters() : std::string();
    if (engine::RawImage* image = clueImage.Get()) {
        // The picture arrives through a callback, so the old one is removed now rather than shown
        // with the new word.
        image->texture.reset();
        if (Puzzles* puzzles = Puzzles::Find(); puzzles && wotd) {
            // The callback holds a Ref and asks it again on arrival, since the image may be gone
            // by the time the texture is there.
            engine::Ref<engine::RawImage> target(image);
            puzzles->GetPuzzleTexture(wotd->GetImageNumber(),
                                      [target](std::shared_ptr<engine::Texture> texture) {
                                          if (engine::RawImage* i = target.Get())
                                              i->texture = std::move(texture);
                                      });
        }
    }
    show_ = StartCoroutine(ShowCR());
    UIPopup::Show();
}

void UIWOTDCompletedPopup::OnButtonClick(int button) {
    // The first click only releases the wait in ShowCR, for "collect". Later clicks reach the base
    // popup, for "continue".
    if (clickCount == 0) {
        clickCount = 1;
        return;
    }
    UIPopup::OnButtonClick(button);
}

void UIWOTDCompletedPopup::OnHide() {
    UIPopup::OnHide();
    // The sequence stops before the credit below, so it can't go on to animate a closed popup.
    if (show_) StopCoroutine(show_);
    // Closing before ShowCR has reached its own credit still pays the tokens.
    if (pending_) Credit();
}

void UIWOTDCompletedPopup::Credit() {
    // Cleared before anything else, so a later call site that tests the flag doesn't pay a second
    // time.
    pending_ = false;
    Currency* currency = Currency::Find();
    if (!currency) {
        engine::Debug::LogError("[UIWOTDCompletedPopup] No currency: the tokens can't be credited");
        return;
    }
    // Cleared in the same step as the balance rises: a kill can neither pay twice nor lose the tokens.
    currency->ClearAllPending(kPendingId);
    currency->IncreaseBy(CurrencyType::Tokens, tokens);
}

engine::Routine UIWOTDCompletedPopup::ShowCR() {
    // Show sets clickCount to 0 before starting this routine; the wait lasts until OnButtonClick
    // makes it 1.
    engine::WaitWhile collectWaits([this] { return clickCount == 0; });

    Localise(infoText, "wotd_completed");
    SetActive(infoText, true);
    SetActive(touchBoxSceneObject, false);
    SetActive(tokenImage, false);
    SetActive(mainButton, false);
    SetActive(rosette, false);
    co_await engine::WaitForSeconds(1.0f);

    SetActive(rosette, true);
    PlaySound("PuzzleCompletedPopup1");
    co_await engine::WaitForSeconds(1.0f);

    SetActive(tokenImage, true);
    PlaySound("PuzzleCompletedPopup2");
    if (engine::Text* t = tokenText.Get()) t->text = "+" + std::to_string(tokens);
    co_await engine::WaitForSeconds(1.0f);

    Localise(mainButtonText, "collect");
    SetActive(mainButton, true);
    PlaySound("PuzzleCompletedPopup3");
    co_await collectWaits;

    SetActive(mainButton, false);
    PlaySound("ButtonForward");
    co_await engine::WaitForSeconds(0.25f);

    if (UIRewardSpawner* spawner = UIRewardSpawner::Find(); spawner && tokens > 0) {
        engine::Image* icon = tokenImage.Get();
        engine::Transform* from = icon ? engine::Transform::Of(icon->gameObject()) : nullptr;
        // The number of icons is capped at MaxIcons, while the full amount goes along as the last
        // argument: with a cap of 10, a reward of 25 would send 10 icons and the amount 25.
        StartCoroutine(spawner->SpawnTokens(0.0f, from ? from->Position() : engine::Vector3{},
                                            std::min(tokens, UIRewardSpawner::MaxIcons), tokens));
    }
    co_await engine::WaitForSeconds(0.25f);
    // The balance rises half a second after the click is noticed (0.25 + 0.25), once the icons
    // have been started.
    if (pending_) Credit();
    co_await engine::WaitForSeconds(1.75f);

    SetActive(infoText, false);
    SetActive(tokenImage, false);
    co_await engine::WaitForSeconds(0.5f);

    Localise(infoText, "wotd_come_back");
    SetActive(infoText, true);
    Localise(mainButtonText, "continue");
    // The routine ends here; closing is left to the next click, which OnButtonClick passes to the
    // base popup.
    SetActive(mainButton, true);
}
