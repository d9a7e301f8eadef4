#include "devtools/DeviceControlPanel.h"

#include "devtools/CP.h"
#include "devtools/ControlPanel.h"

#include "engine/app/AppFacts.h"
#include "engine/gui/Gui.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"

#include <charconv>

using engine::Gui;

int DeviceControlPanel::ParseInt(const std::string& text) {
    int value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() ? value : 0;
}

void DeviceControlPanel::Init() {
    width = static_cast<int>(engine::Display::Width());
    height = static_cast<int>(engine::Display::Height());
}

void DeviceControlPanel::Draw(const engine::Rect& /*rect*/) {
    width = ParseInt(Gui::TextField(std::to_string(width), CP::LO(1, 0.05f)));
    height = ParseInt(Gui::TextField(std::to_string(height), CP::LO(1, 0.05f)));
    Gui::Enabled(width > 0 && height > 0);
    if (Gui::Button("Set resolution to\n" + std::to_string(width) + "x" + std::to_string(height),
                    CP::LO(1, 0.05f))) {
        if (ControlPanel* panel = ControlPanel::Instance()) panel->Hide();
        engine::AppFacts::SetResolution(width, height, true);
    }
    Gui::Enabled(true);

    auto flag = [](bool b) { return b ? std::string("True") : std::string("False"); };
    std::string screen = "[Screen]\n";
    screen += "width=" + std::to_string(static_cast<int>(engine::Display::Width())) + "\n";
    screen += "height=" + std::to_string(static_cast<int>(engine::Display::Height())) + "\n";
    screen += "dpi=96\n";
    screen += "orientation=Portrait\n";
    screen += "autorotateToLandscapeLeft=" + flag(false) + "\n";
    screen += "autorotateToLandscapeRight=" + flag(false) + "\n";
    screen += "autorotateToPortrait=" + flag(true) + "\n";
    screen += "autorotateToPortraitUpsideDown=" + flag(false) + "\n";
    Gui::Box(screen, CP::LO(0.99f, 0.25f));

    engine::Input* input = engine::Input::Instance();
    std::string facts = "[Input]\n";
    facts += "acceleration=(0.0, 0.0, 0.0)\n";
    facts += "accelerationEventCount=0\n";
    facts += "touchCount=" + std::to_string(input ? input->TouchCount() : 0) + "\n";
    facts += "touchSupported=" + flag(true) + "\n";
    Gui::Box(facts, CP::LO(0.99f, 0.15f));
}
