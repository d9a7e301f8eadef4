#pragma once
// The offer-wall wrapper's debug page, a component on the wrapper's object: the app id and the wrapper's
// flags, a placement requested and shown by name, the balance asked for and a spend, and a log of the
// wrapper's events.
#include "devtools/ControlPanelScrollView.h"
#include "devtools/IControlPanelDrawer.h"
#include "devtools/IControlPanelEventHandler.h"
#include "foundation/BaseSceneComponent.h"

#include <optional>
#include <string>

class TJPage : public BaseSceneComponent, public IControlPanelDrawer, public IControlPanelEventHandler {
public:
    std::string cpPlacement;
    std::string cpCurrencyToSpend;

    void Init() override;
    void Draw(const engine::Rect& rect) override;
    void OnEvent(ControlPanelEvent) override {}

    const ControlPanelScrollView& LogView() const { return cpScrollView; }
    // The spend field as an amount: a whole number of 0 or more.
    static std::optional<int> SpendAmount(const std::string& text);

private:
    ControlPanelScrollView cpScrollView;
    bool subscribed = false;
};
