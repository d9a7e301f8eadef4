// The popup facade's debug page: every popup of the game opened with test values (puzzle 1 of chapter 1,
// bonus puzzle 5001, each mode and currency, the message popup in its shapes). Each button hides the
// panel first.
#include "devtools/CP.h"
#include "devtools/ControlPanel.h"
#include "ui/PopupAssistant.h"

#include "engine/gui/Gui.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<const char*, std::function<void()>>;

// Works without a panel too: with no instance there is nothing to hide and the popup still opens.
// The hide comes first, so the panel is already told to go when the popup is asked for.
void Run(const std::function<void()>& show) {
    if (ControlPanel* panel = ControlPanel::Instance()) panel->Hide();
    show();
}

} // namespace

// Each call builds the tables anew, draws a button for every entry and runs the entry whose button
// answers true. The tables are local, and Run calls the function before returning, so a reference
// into them is enough.
void PopupAssistant::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    using CT = CurrencyType;
    // The labels are string literals, so the bare pointers in Entry stay valid. These lambdas
    // capture nothing: their test values are fixed in the calls.
    const std::vector<Entry> lines = {
        {"ShowWatchVideoPopup", [] { ShowWatchVideoPopup({}); }},
        {"ShowWatchVideoToPlayPopup", [] { ShowWatchVideoToPlayPopup({}); }},
        {"ShowPuzzleCompletedPopup (1,1)", [] { ShowPuzzleCompletedPopup(1, 1, {}); }},
        {"ShowBonusPuzzleCompletedPopup (5001)", [] { ShowBonusPuzzleCompletedPopup(5001, {}); }},
        {"ShowWOTDCompletedPopup", [] { ShowWOTDCompletedPopup({}); }},
        {"ShowSettingsPopup", [] { ShowSettingsPopup({}); }},
        {"ShowFacebookPopup", [] { ShowFacebookPopup({}); }},
        {"ShowAskForReviewPopup", [] { ShowAskForReviewPopup({}); }},
        {"ShowCreditsPopup", [] { ShowCreditsPopup({}); }},
        {"ShowBonusPuzzlesPopup", [] { ShowBonusPuzzlesPopup({}); }},
        {"ShowStickerCollectionPopup", [] { ShowStickerCollectionPopup({}); }},
        {"ShowConsentPopup", [] { ShowConsentPopup({}); }},
        {"ShowATTPopup", [] { ShowATTPopup({}); }},
    };
    for (const auto& [text, show] : lines)
        if (Gui::Button(text, CP::LO(0.99f, 0.04f))) Run(show);

    // Each element is one row, left button then right. A popup with two variants belongs here, one
    // with a single form in the list above.
    const std::vector<std::pair<Entry, Entry>> pairs = {
        {{"ShowChapterRewardsPopup (Home)", [] { ShowChapterRewardsPopup(ChapterRewardsMode::Home, {}); }},
         {"ShowChapterRewardsPopup (Puzzle)",
          [] { ShowChapterRewardsPopup(ChapterRewardsMode::Puzzle, {}); }}},
        {{"ShowDailyRewardPopup (Info)", [] { ShowDailyRewardPopup(DailyRewardMode::Info, {}); }},
         {"ShowDailyRewardPopup (Reward)", [] { ShowDailyRewardPopup(DailyRewardMode::Reward, {}); }}},
        {{"ShowCurrencyPopup (Coins)", [] { ShowCurrencyPopup(CT::Coins); }},
         {"ShowCurrencyPopup (Tokens)", [] { ShowCurrencyPopup(CT::Tokens); }}},
        {{"ShowNotEnoughCurrencyPopup (Coins)", [] { ShowNotEnoughCurrencyPopup(CT::Coins, {}); }},
         {"ShowNotEnoughCurrencyPopup (Tokens)", [] { ShowNotEnoughCurrencyPopup(CT::Tokens, {}); }}},
    };
    // Two widths of 0.49 add up to 0.98, just under the 0.99 of a single button.
    for (const auto& [left, right] : pairs) {
        Gui::BeginHorizontal();
        // Two separate ifs, not an else: the right button has to be drawn even on the call where
        // the left one answers true.
        if (Gui::Button(left.first, CP::LO(0.49f, 0.04f))) Run(left.second);
        if (Gui::Button(right.first, CP::LO(0.49f, 0.04f))) Run(right.second);
        Gui::EndHorizontal();
    }

    const std::string message = "This is a basic popup";
    // The lambdas capture the message by copy, so each entry owns its text. The yes/no entry
    // passes 2 like the one before it and differs only in the flag after the number.
    const std::vector<Entry> basic = {
        {"ShowBasicPopup (1)",
         [message] { ShowBasicPopup(message, 1, false, std::nullopt, std::nullopt, {}); }},
        {"ShowBasicPopup (2)",
         [message] { ShowBasicPopup(message, 2, false, std::nullopt, std::nullopt, {}); }},
        {"ShowBasicPopup (yes/no)",
         [message] { ShowBasicPopup(message, 2, true, std::nullopt, std::nullopt, {}); }},
    };
    Gui::BeginHorizontal();
    // Three buttons of 0.33 fill the same 0.99 as a full-width one, so a fourth entry would need
    // narrower buttons.
    for (const auto& [text, show] : basic)
        if (Gui::Button(text, CP::LO(0.33f, 0.04f))) Run(show);
    Gui::EndHorizontal();
    // Calls another overload, with an extra bool ahead of the number, and stands on a row of its
    // own because the horizontal group has already ended.
    if (Gui::Button("ShowBasicPopup (x)", CP::LO(0.33f, 0.04f)))
        Run([message] { ShowBasicPopup(message, true, 1, false, std::nullopt, std::nullopt, {}); });
}
