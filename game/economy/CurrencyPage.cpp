// The currency debug page: balances and the refill wait, with controls to set, raise or lower either
// balance through the setters (so every change is saved and announced).
#include "devtools/CP.h"
#include "economy/Currency.h"

#include "engine/core/Format.h"
#include "engine/gui/Gui.h"

#include <charconv>

// A shift of -60 brings the token a minute closer, and Update pays it once the deadline has
// passed. A deadline pushed more than one wait ahead lasts until UpdateTokens next runs, which
// starts the wait again from now.
void Currency::DebugShiftNextTokenTime(int seconds) {
    engine::DateTime base =
        gameSaveData->nextTokenTime.Ticks() > 0 ? gameSaveData->nextTokenTime : engine::DateTime::Now();
    gameSaveData->nextTokenTime = base.AddSeconds(seconds);
    Save();
}

std::string Currency::DebugStatusText() const {
    // Below zero means no timer runs. Otherwise 125 seconds reads 02:05.
    std::string wait = tokenWaitSeconds < 0
                           ? std::string("--:--")
                           : engine::Format("{0:00}:{1:00}", tokenWaitSeconds / 60, tokenWaitSeconds % 60);
    return engine::Format("Coins={0}, Tokens={1}, Token wait={2}", coins(), tokens(), wait);
}

void Currency::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    const auto quarter = CP::LO(0.25f, 0.04f);
    Gui::BeginHorizontal();
    Gui::Label("Coins=" + std::to_string(coins()), quarter);
    Gui::Label("Tokens=" + std::to_string(tokens()), quarter);
    if (tokenWait) Gui::Label("Token wait=" + tokenWait->ToString(), quarter);
    Gui::EndHorizontal();

    const auto line = CP::LO(1, 0.04f);
    if (Gui::Button("Loads of coins", line)) Debug_LoadsOfCoins();
    if (Gui::Button("Zero coins", line)) Debug_ZeroCoins();
    if (Gui::Button("Loads of tokens", line)) Debug_LoadsOfTokens();
    if (Gui::Button("Zero tokens", line)) Debug_ZeroTokens();

    debugText = Gui::TextField(debugText, line);
    int n = 0;
    auto r = std::from_chars(debugText.data(), debugText.data() + debugText.size(), n);
    // The whole text has to be the number: for "12a", from_chars succeeds with 12 but stops at the
    // letter, so the end check rejects it. A number too large for an int fails through the error
    // code.
    bool parses = !debugText.empty() && r.ec == std::errc() && r.ptr == debugText.data() + debugText.size();
    // Needed because a partly read text such as "12a" has already put 12 into n.
    if (!parses) n = 0;
    const std::string amount = std::to_string(n);
    auto balance = [this](CurrencyType type) { return type == CurrencyType::Coins ? coins() : tokens(); };
    auto name = [](CurrencyType type) { return type == CurrencyType::Coins ? "coins" : "tokens"; };
    const CurrencyType both[] = {CurrencyType::Coins, CurrencyType::Tokens};
    // Setting a balance to 0 makes sense, so 0 is allowed here; raising and lowering need more
    // than 0.
    Gui::Enabled(parses && n >= 0);
    for (CurrencyType type : both)
        if (Gui::Button(std::string("Set ") + name(type) + " to " + amount, line))
            type == CurrencyType::Coins ? coins(n) : tokens(n);
    Gui::Enabled(parses && n > 0);
    for (CurrencyType type : both)
        if (Gui::Button(std::string("Increase ") + name(type) + " by " + amount, line)) IncreaseBy(type, n);
    // A negative amount would add: lowering takes a positive one that the balance covers.
    for (CurrencyType type : both) {
        // Checked for each currency in turn, since one balance may cover the amount while the
        // other doesn't.
        Gui::Enabled(parses && n > 0 && balance(type) >= n);
        if (Gui::Button(std::string("Decrease ") + name(type) + " by " + amount, line)) DecreaseBy(type, n);
    }
    // The enabled state lasts until it is set again, so it is restored for the controls drawn
    // after this page.
    Gui::Enabled(true);
}
