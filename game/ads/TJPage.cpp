/*
 * Draws the debug page in immediate mode and writes what happens to a scrolling log. Init ties the
 * log to the wrapper's static events once, while Draw rebuilds the controls from the wrapper's
 * current flags on each call and sends button presses straight back to it. Results therefore reach
 * the log by two paths: the event subscriptions, and the completions handed over with a placement
 * request or show.
 */
#include "ads/TJPage.h"

#include "ads/TJ.h"
#include "devtools/CP.h"
#include "devtools/ControlPanel.h"

#include "engine/core/Format.h"
#include "engine/gui/Gui.h"

#include <charconv>

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

// The whole text must parse, so "25" gives 25 and "0" gives 0, while "", "-3", "12a" and " 5" give
// nothing. A number too large for an int is refused through the error code, not wrapped.
std::optional<int> TJPage::SpendAmount(const std::string& text) {
    int amount = 0;
    const auto end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, amount);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end || amount < 0) return std::nullopt;
    return amount;
}

void TJPage::Init() {
    // The flag is set in the same step as it is read, so a repeated Init returns here and no event
    // is logged twice.
    if (std::exchange(subscribed, true)) return;
    TJ::OnPlacementBecameAvailableEvent.Subscribe(this, [this](const std::string& name) {
        cpScrollView.WriteLine("OnPlacementBecameAvailableEvent " + name);
    });
    TJ::OnPlacementClosedEvent.Subscribe(
        this, [this](const std::string& name) { cpScrollView.WriteLine("OnPlacementClosedEvent " + name); });
    TJ::OnCurrencyBalanceReceivedEvent.Subscribe(
        this, [this](bool success, std::string currency, int amount) {
            cpScrollView.WriteLine(engine::Format("OnCurrencyBalanceReceivedEvent {0} {1} {2}",
                                                  TrueFalse(success), currency, amount));
        });
    TJ::OnCurrencyEarnedEvent.Subscribe(this, [this](int amount) {
        cpScrollView.WriteLine(engine::Format("OnCurrencyEarnedEvent {0}", amount));
    });
    TJ::OnCurrencySpentEvent.Subscribe(this, [this](bool success) {
        cpScrollView.WriteLine(engine::Format("OnCurrencySpentEvent {0}", TrueFalse(success)));
    });
}

void TJPage::Draw(const engine::Rect& rect) {
    using engine::Gui;
    TJ* tj = TJ::Instance();
    Gui::BeginArea(rect);
    // Each early return closes the area first, because every BeginArea needs its EndArea.
    if (!tj) {
        Gui::Label("No offer-wall wrapper", CP::LO(0.99f, 0.04f, rect));
        Gui::EndArea();
        return;
    }
    Gui::Label("App id: " + tj->AppId(), CP::LO(0.99f, 0.04f, rect));
    Gui::Label(engine::Format("IsInitialised: {0}", TrueFalse(tj->IsInitialised())),
               CP::LO(0.99f, 0.04f, rect));
    if (!tj->IsInitialised()) {
        Gui::EndArea();
        return;
    }
    const auto half = CP::LO(0.49f, 0.04f, rect);
    const auto pair = [&](const std::string& left, const std::string& right) {
        Gui::BeginHorizontal();
        Gui::Label(left, half);
        Gui::Label(right, half);
        Gui::EndHorizontal();
    };
    pair(engine::Format("IsRequestingPlacement: {0}", TrueFalse(tj->IsRequestingPlacement())),
         "PlacementBeingRequested: " + tj->PlacementBeingRequested());
    pair(engine::Format("IsShowingPlacement: {0}", TrueFalse(tj->IsShowingPlacement())),
         "PlacementBeingShown: " + tj->PlacementBeingShown());
    pair(engine::Format("IsRequestingCurrencyBalance: {0}", TrueFalse(tj->IsRequestingCurrencyBalance())),
         engine::Format("IsSpendingCurrency: {0}", TrueFalse(tj->IsSpendingCurrency())));

    const auto third = CP::LO(0.33f, 0.05f, rect);
    // The name is copied before the text field can change it, so availability, button captions and
    // the calls below all use the same name during this pass. An edit takes effect at the next
    // Draw.
    const std::string name = cpPlacement;
    const bool available = !name.empty() && tj->IsPlacementAvailable(name);
    Gui::BeginHorizontal();
    cpPlacement = Gui::TextField(cpPlacement, third);
    // A request needs a name, a placement that is not yet available and no other request under
    // way.
    Gui::Enabled(!name.empty() && !available && !tj->IsRequestingPlacement());
    if (Gui::Button("Request placement\n\"" + name + "\"", third)) {
        // The completion may run after the page is gone, so it holds a reference that it checks
        // and not the bare pointer.
        engine::Ref<TJPage> self(this);
        const bool started = tj->RequestPlacement(name, [self](bool success, const std::string& n) {
            if (TJPage* page = self.Get())
                page->cpScrollView.WriteLine(
                    (success ? "Received placement " : "Failed to receive placement ") + n);
        });
        // This line reports only whether the request was accepted; the completion above logs the
        // outcome.
        cpScrollView.WriteLine((started ? "Requesting placement " : "Failed to start requesting placement ") +
                               name);
    }
    Gui::Enabled(available && !tj->IsShowingPlacement());
    if (Gui::Button("Show placement\n\"" + name + "\"", third)) {
        // The panel is hidden before the show call, so that it does not stay over the placement.
        if (ControlPanel* panel = ControlPanel::Instance()) panel->Hide();
        engine::Ref<TJPage> self(this);
        const bool started = tj->ShowPlacement(name, [self](const std::string& n) {
            if (TJPage* page = self.Get()) page->cpScrollView.WriteLine("Finished showing placement " + n);
        });
        cpScrollView.WriteLine((started ? "Showing placement " : "Failed to start showing placement ") +
                               name);
    }
    // The enabled state carries over to later controls, so it is switched back before the next
    // row.
    Gui::Enabled(true);
    Gui::EndHorizontal();

    Gui::BeginHorizontal();
    // No completion is passed; a balance reaches the log through the subscription made in Init.
    if (Gui::Button("Request currency balance", third)) tj->RequestCurrencyBalance({});
    cpCurrencyToSpend = Gui::TextField(cpCurrencyToSpend, third);
    // Parsed after the field is drawn, so the button follows the text as just edited. The extra
    // test of amount in the condition guards the dereference.
    const std::optional<int> amount = SpendAmount(cpCurrencyToSpend);
    Gui::Enabled(amount.has_value());
    if (Gui::Button(engine::Format("Spend {0} currency", cpCurrencyToSpend), third) && amount)
        tj->SpendCurrency(*amount);
    Gui::Enabled(true);
    Gui::EndHorizontal();
    cpScrollView.Draw();
    Gui::EndArea();
}
