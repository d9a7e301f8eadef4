// The popup facade's debug page: every popup opened with test values (puzzle 1 of chapter 1, bonus
// puzzle 5001, each mode and currency, the message popup in its shapes).
#include "ui/PopupAssistant.h"

#include "engine/gui/Gui.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

void PopupAssistant::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const GuiOptions half = GuiOptions::Size(rect.width / 2, rect.height * 0.05f);
    const std::vector<std::pair<const char*, std::function<void()>>> buttons = {
        {"Basic: one button", [] { ShowBasicPopup("One button", 1, false, std::nullopt, std::nullopt, {}); }},
        {"Basic: two buttons",
         [] { ShowBasicPopup("Two buttons", 2, false, std::nullopt, std::nullopt, {}); }},
        {"Basic: yes and no", [] { ShowBasicPopup("Yes or no?", 2, true, std::nullopt, std::nullopt, {}); }},
        {"Basic: x button",
         [] { ShowBasicPopup("With an x", true, 1, false, std::nullopt, std::nullopt, {}); }},
        {"Puzzle completed", [] { ShowPuzzleCompletedPopup(1, 1, {}); }},
        {"Bonus completed", [] { ShowBonusPuzzleCompletedPopup(5001, {}); }},
        {"Bonus puzzles", [] { ShowBonusPuzzlesPopup({}); }},
        {"Daily reward: info", [] { ShowDailyRewardPopup(DailyRewardMode::Info, {}); }},
        {"Daily reward: reward", [] { ShowDailyRewardPopup(DailyRewardMode::Reward, {}); }},
        {"Chapter rewards: puzzle", [] { ShowChapterRewardsPopup(ChapterRewardsMode::Puzzle, {}); }},
        {"Chapter rewards: home", [] { ShowChapterRewardsPopup(ChapterRewardsMode::Home, {}); }},
        {"Shop: coins", [] { ShowCurrencyPopup(CurrencyType::Coins); }},
        {"Shop: tokens", [] { ShowCurrencyPopup(CurrencyType::Tokens); }},
        {"Not enough coins", [] { ShowNotEnoughCurrencyPopup(CurrencyType::Coins, {}); }},
        {"Not enough tokens", [] { ShowNotEnoughCurrencyPopup(CurrencyType::Tokens, {}); }},
        {"Watch video", [] { ShowWatchVideoPopup({}); }},
        {"Watch video to play", [] { ShowWatchVideoToPlayPopup({}); }},
        {"Word of the day", [] { ShowWOTDCompletedPopup({}); }},
        {"Settings", [] { ShowSettingsPopup({}); }},
        {"Social", [] { ShowFacebookPopup({}); }},
        {"Review", [] { ShowAskForReviewPopup({}); }},
        {"Credits", [] { ShowCreditsPopup({}); }},
        {"Stickers", [] { ShowStickerCollectionPopup({}); }},
        {"Language", [] { ShowLanguagePopup({}); }},
        {"Quick start", [] { ShowQuickStartPopup(50, true, true, true, {}); }},
        {"Consent", [] { ShowConsentPopup({}); }},
        {"Tracking", [] { ShowATTPopup({}); }},
    };
    Gui::BeginArea(rect);
    for (std::size_t i = 0; i < buttons.size(); i += 2) {
        Gui::BeginHorizontal();
        for (std::size_t j = i; j < i + 2 && j < buttons.size(); ++j)
            if (Gui::Button(buttons[j].first, half)) buttons[j].second();
        Gui::EndHorizontal();
    }
    Gui::EndArea();
}
