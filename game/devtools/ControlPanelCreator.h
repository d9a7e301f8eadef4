#pragma once
// Sits in the main scene and, in development builds, makes the debug control panel one frame after the
// start: the system pages first (each on an object of its own), then the panel with these settings. In a
// release build it makes nothing.
#include "devtools/ControlPanelSettings.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

class ControlPanelCreator : public engine::Component {
public:
    struct SystemControlPanel {
        std::string Name;
        std::function<void(engine::GameObject*)> Panel; // adds the page component to the new object
    };

    ControlPanelSettings settings;
    std::vector<SystemControlPanel> systemControlPanels;
    // Raised from the panel's static events once the creator ran.
    engine::Event<> OnShow, OnHide, OnChangePage;

    // The stock pages every development build lists.
    static std::vector<SystemControlPanel> StockPages();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartCR();
    std::vector<engine::EventToken> tokens_;
};
