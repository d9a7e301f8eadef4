/*
 * Offers a video for coins or tokens in one of two looks and logs the answer. Start settles
 * altAppearance and restyles the scene's parts once; Show then reads the same flag to choose the
 * wording, and takes the amounts from Economy each time. InvokeAction logs the answer before the
 * base popup acts on it.
 */
#include "economy/UIWatchVideoPopup.h"

#include "economy/Economy.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/text/StringTable.h"
#include "telemetry/Analytics.h"
#include "telemetry/FrbsAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Accepts null, so callers can pass an unset scene reference straight in.
void PlaceRect(engine::RectTransform* rt, engine::Vector2 position, engine::Vector2 size) {
    if (!rt) return;
    rt->AnchoredPosition(position);
    rt->SizeDelta(size);
}
} // namespace

void UIWatchVideoPopup::Start() {
    UIPopup::Start();
    // The remote value wins over the one set in the scene, but only if the key exists; otherwise
    // the scene's choice stands.
    if (RemoteConfig::FirebaseContainsKey("wvp_altAppearance"))
        altAppearance = RemoteConfig::FirebaseGetBool("wvp_altAppearance", altAppearance);
    // The two buttons take opposite values of one flag, so the popup shows one way out in either
    // look.
    if (engine::GameObject* close = closeButton.Get()) close->SetActive(!altAppearance);
    if (engine::GameObject* noThanks = noThanksButton.Get()) noThanks->SetActive(altAppearance);
    if (altAppearance) ApplyAltAppearance();
}

void UIWatchVideoPopup::ApplyAltAppearance() {
    // Only the height changes; the width is read back and kept. The message and the buttons below
    // keep their x in the same way.
    if (engine::RectTransform* panel = panelImage.Get()) panel->SizeDelta({panel->SizeDelta().x, 900});
    if (engine::Text* message = messageText.Get()) {
        engine::RectTransform* rt = message->rectTransform();
        rt->AnchoredPosition({rt->AnchoredPosition().x, 270});
        message->color = {0.5f, 0.5f, 0.5f, 1};
        message->fontSize = 70;
        // The size and its upper limit are set together, so a limit left from the scene doesn't
        // hold the text at another size.
        message->maxSize = 70;
    }
    for (engine::RectTransform* button : {coinsButton.Get(), tokensButton.Get()}) {
        if (!button) continue;
        button->AnchoredPosition({button->AnchoredPosition().x, -60});
        button->SizeDelta({button->SizeDelta().x, 300});
        // The tint is skipped if the button has no Image on its own game object.
        if (auto* image = button->gameObject()->GetComponent<engine::Image>())
            image->color = {0.6313726f, 0.78039217f, 0.35686275f, 1};
    }
    for (engine::RectTransform* icon : {coinIconImage.Get(), tokenIconImage.Get()})
        PlaceRect(icon, {0, -60}, {150, 150});
    for (engine::Text* text : {coinsText.Get(), tokensText.Get()}) {
        if (!text) continue;
        PlaceRect(text->rectTransform(), {0, 80}, {380, 130});
        text->fontSize = 50;
        text->maxSize = 50;
    }
}

void UIWatchVideoPopup::Show() {
    Economy* economy = Economy::Find();
    // Read on each showing, so a changed reward appears next time; without Economy both amounts
    // are 0.
    int coins = economy ? economy->GetVideoExtraCoinReward() : 0;
    int tokens = economy ? economy->GetVideoExtraTokenReward() : 0;
    // The alternative look puts a plus before a short "x coins" text, while the normal look uses a
    // full "get x free coins" text. A missing string leaves the normal text empty and the
    // alternative one as just "+".
    if (engine::Text* t = coinsText.Get())
        t->text = altAppearance ? "+" + StringTable::Get("x_coins_uc", coins).value_or(std::string())
                                : StringTable::Get("get_x_free_coins", coins).value_or(std::string());
    if (engine::Text* t = tokensText.Get())
        t->text = altAppearance ? "+" + StringTable::Get("x_tokens_uc", tokens).value_or(std::string())
                                : StringTable::Get("get_x_free_tokens", tokens).value_or(std::string());
    UIPopup::Show();
}

void UIWatchVideoPopup::InvokeAction(int result) {
    // Parameters left from an earlier event would otherwise be sent with this one.
    Analytics::ClearParams();
    // A result that is neither COINS nor TOKENS is logged as "CLOSE".
    const char* name = result == COINS ? "COINS" : result == TOKENS ? "TOKENS" : "CLOSE";
    Analytics::AddParam("popup.watchForCurrency", name);
    Analytics::LogEvent(Analytics::EVENT::VideoAds);
    if (result == COINS || result == TOKENS) {
        // The choice is recorded on the analytics platform before the video runs.
        if (Common::FrbsAnalytics* platform = Common::FrbsAnalytics::Instance()) {
            // Two events go out per choice: a common one that counts both kinds, then one for the
            // kind picked.
            platform->LogEvent("WatchedVideoForExtraReward");
            platform->LogEvent(result == COINS ? "WatchedVideoForExtraCoinReward"
                                               : "WatchedVideoForExtraTokenReward");
        }
    }
    // Comes last, because the base call sets off what follows the choice.
    UIPopup::InvokeAction(result);
}
