// The currency debug page: balances and the refill countdown, with controls to change either currency
// and the next token's deadline.
#include "economy/Currency.h"

#include "engine/core/Format.h"
#include "engine/gui/Gui.h"

#include <charconv>

void Currency::DebugShiftNextTokenTime(int seconds) {
    engine::DateTime base =
        gameSaveData->nextTokenTime.Ticks() > 0 ? gameSaveData->nextTokenTime : engine::DateTime::Now();
    gameSaveData->nextTokenTime = base.AddSeconds(seconds);
    Save();
}

std::string Currency::DebugStatusText() const {
    std::string wait = tokenWaitSeconds < 0
                           ? std::string("--:--")
                           : engine::Format("{0:00}:{1:00}", tokenWaitSeconds / 60, tokenWaitSeconds % 60);
    return engine::Format("Coins={0}, Tokens={1}, Token wait={2}", coins(), tokens(), wait);
}

void Currency::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const float w = rect.width, h = rect.height;
    const GuiOptions quarter = GuiOptions::Size(w / 4, h * 0.05f);
    Gui::BeginArea(rect);
    Gui::Label(DebugStatusText(), GuiOptions::Size(w, h * 0.04f));
    debugAmount = Gui::TextField(debugAmount, GuiOptions::Size(w, h * 0.05f));
    int amount = 0;
    auto r = std::from_chars(debugAmount.data(), debugAmount.data() + debugAmount.size(), amount);
    bool valid =
        !debugAmount.empty() && r.ec == std::errc() && r.ptr == debugAmount.data() + debugAmount.size();
    for (CurrencyType type : {CurrencyType::Coins, CurrencyType::Tokens}) {
        bool isCoins = type == CurrencyType::Coins;
        Gui::BeginHorizontal();
        if (Gui::Button(isCoins ? "Set coins" : "Set tokens", quarter) && valid)
            isCoins ? coins(amount) : tokens(amount);
        if (Gui::Button("+", quarter) && valid && amount >= 0) IncreaseBy(type, amount);
        if (Gui::Button("-", quarter) && valid && amount >= 0) DecreaseBy(type, amount);
        if (Gui::Button("Zero", quarter)) isCoins ? coins(0) : tokens(0);
        Gui::EndHorizontal();
    }
    Gui::BeginHorizontal();
    if (Gui::Button("Loads of coins", quarter)) IncreaseBy(CurrencyType::Coins, 100000);
    if (Gui::Button("Loads of tokens", quarter)) IncreaseBy(CurrencyType::Tokens, 1000);
    if (Gui::Button("Next token -1 min", quarter)) DebugShiftNextTokenTime(-60);
    if (Gui::Button("Next token now", quarter)) {
        gameSaveData->nextTokenTime = engine::DateTime::Now();
        Save();
    }
    Gui::EndHorizontal();
    Gui::EndArea();
}
