/*
 * Words the review question around a reward and logs the player's answer before the base popup
 * handles it. Show generates the reward, and InvokeAction later asks the same AskForReview for its
 * currency.
 */
#include "ui/UIAskForReviewPopup.h"

#include "economy/AskForReview.h"
#include "foundation/text/StringTable.h"
#include "telemetry/Analytics.h"

#include "engine/ui/Text.h"

namespace {
AskForReview* Review() {
    return AskForReview::Find();
}

const char* ResultName(int code) {
    switch (code) {
    case UIPopup::CLOSE:
        return "CLOSE";
    case UIAskForReviewPopup::OK:
        return "OK";
    case UIAskForReviewPopup::LATER:
        return "LATER";
    case UIAskForReviewPopup::NEVER:
        return "NEVER";
    default:
        // An unknown code has no name, so its event is logged without a parameter.
        return nullptr;
    }
}
} // namespace

void UIAskForReviewPopup::Show() {
    AskForReview* review = Review();
    // Must come before the currency and amount are read, since the text quotes them. With no
    // AskForReview, the coin text is used with amount 0.
    if (review) review->GenerateReward();
    bool tokens = review && review->GetRewardCurrency() == CurrencyType::Tokens;
    int amount = review ? review->GetRewardAmount() : 0;
    if (engine::Text* text = messageText.Get())
        text->text = StringTable::Get(tokens ? "ask_for_review_tokens" : "ask_for_review_coins", amount)
                         .value_or(std::string());
    UIPopup::Show();
}

void UIAskForReviewPopup::InvokeAction(int result) {
    // Starts from an empty set, so parameters left from elsewhere don't join this event.
    Analytics::ClearParams();
    if (const char* name = ResultName(result)) {
        AskForReview* review = Review();
        bool tokens = review && review->GetRewardCurrency() == CurrencyType::Tokens;
        Analytics::AddParam(tokens ? "tokens" : "coins", name);
    }
    Analytics::LogEvent(Analytics::EVENT::AskForReviewPopup);
    UIPopup::InvokeAction(result);
}
