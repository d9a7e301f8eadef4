/*
 * Shows the quick-start buttons that ButtonFlags asks for and logs what the player picked. Show
 * sets up the buttons and notes the coin balance; InvokeAction later reads both back to build the
 * analytics events, then passes the result to the base class.
 */
#include "economy/UIQuickStartPopup.h"

#include "economy/Currency.h"
#include "foundation/text/StringTable.h"
#include "telemetry/Analytics.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

std::string UIQuickStartPopup::Variant(int flags) {
    bool ok = flags & OkButton, coins = flags & CoinsButton, video = flags & VideoButton;
    // OK wins over the other buttons: flags 7 give "ok_or_decline", while 6 (coins 2 + video 4)
    // gives "coins_or_video_or_decline".
    if (ok) return "ok_or_decline";
    if (coins && video) return "coins_or_video_or_decline";
    if (coins) return "coins_or_decline";
    if (video) return "video_or_decline";
    return {};
}

const char* UIQuickStartPopup::CoinsBucket(int coins) {
    if (coins < 1500) return "<1500";
    if (coins < 2500) return "1500-2499";
    if (coins < 5000) return "2500-4999";
    if (coins < 10000) return "5000-9999";
    return ">=10000";
}

void UIQuickStartPopup::Show() {
    if (engine::GameObject* b = okButton.Get()) b->SetActive(ButtonFlags & OkButton);
    if (engine::GameObject* b = coinsButton.Get()) b->SetActive(ButtonFlags & CoinsButton);
    if (engine::GameObject* b = videoButton.Get()) b->SetActive(ButtonFlags & VideoButton);
    if (engine::Text* t = coinsText.Get())
        t->text = StringTable::Get("x_coins", Coins).value_or(std::string());
    const Currency* currency = Currency::Find();
    // The balance is kept from the moment of the offer, so a later change to it doesn't move the
    // logged bucket.
    playerCoinsBefore = currency ? currency->coins() : 0;
    UIPopup::Show();
}

void UIQuickStartPopup::InvokeAction(int result) {
    // What was on offer, as shown.
    int shown = 0;
    // Read from the objects rather than ButtonFlags, so a button absent from the scene doesn't
    // count as offered.
    if (okButton && okButton.Get()->ActiveSelf()) shown |= OkButton;
    if (coinsButton && coinsButton.Get()->ActiveSelf()) shown |= CoinsButton;
    if (videoButton && videoButton.Get()->ActiveSelf()) shown |= VideoButton;
    std::string variant = Variant(shown);
    // A result other than the three known codes counts as a decline.
    const char* choice = result == OK      ? "OK"
                         : result == COINS ? "COINS"
                         : result == VIDEO ? "VIDEO"
                                           : "DECLINE";
    // With no button showing nothing is logged, but the result still goes to the base class.
    if (!variant.empty()) {
        Analytics::ClearParams();
        Analytics::AddParam(variant, choice);
        if (result == COINS) Analytics::AddParam("currency.coins", CoinsBucket(playerCoinsBefore));
        Analytics::LogEvent(Analytics::EVENT::QuickStart);
        if (std::string(choice) != "DECLINE") {
            // Cleared again so that the second event carries just its own "type".
            Analytics::ClearParams();
            Analytics::AddParam("type", choice);
            Analytics::LogEvent("UsedQuickStart");
        }
    }
    UIPopup::InvokeAction(result);
}
