/*
 * Assembles the debug panel from the configured pages. Start runs a coroutine that, unless a panel
 * already exists, creates the page objects, relays the panel's static events through the creator's
 * own and finally creates the panel. OnDestroy undoes the relays.
 */
#include "devtools/ControlPanelCreator.h"

#include "devtools/ApplicationControlPanel.h"
#include "devtools/ControlPanel.h"
#include "devtools/DeviceControlPanel.h"
#include "devtools/HandheldControlPanel.h"
#include "devtools/PersistentDataControlPanel.h"
#include "devtools/SystemInfoControlPanel.h"
#include "devtools/WebRequestControlPanel.h"
#include "devtools/WebViewControlPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace {

// Makes only the recipe; the component is added when the function is called with an object.
template <class T> ControlPanelCreator::SystemControlPanel Page(const char* name) {
    return {name, [](engine::GameObject* object) { object->AddComponent<T>(); }};
}

} // namespace

// Nothing here registers the list: StartCR reads systemControlPanels, so the result has to be
// stored there.
std::vector<ControlPanelCreator::SystemControlPanel> ControlPanelCreator::StockPages() {
    return {Page<DeviceControlPanel>("DeviceControlPanel"),
            Page<PersistentDataControlPanel>("PersistentDataControlPanel"),
            Page<ApplicationControlPanel>("ApplicationControlPanel"),
            Page<HandheldControlPanel>("HandheldControlPanel"),
            Page<SystemInfoControlPanel>("SystemInfoControlPanel"),
            Page<WebRequestControlPanel>("WebRequestControlPanel"),
            Page<WebViewControlPanel>("WebViewControlPanel")};
}

void ControlPanelCreator::Start() {
    StartCoroutine(StartCR());
}

void ControlPanelCreator::OnDestroy() {
    // Relies on the order in which StartCR pushed the tokens. When it stopped early the list is
    // empty and nothing happens.
    for (std::size_t i = 0; i < tokens_.size(); ++i)
        (i == 0   ? ControlPanel::onShow
         : i == 1 ? ControlPanel::onHide
                  : ControlPanel::onChangePage)
            .Unsubscribe(tokens_[i]);
    tokens_.clear();
}

engine::Routine ControlPanelCreator::StartCR() {
#if !PICTOGRID_DEVELOPMENT_BUILD
    // Without this statement the body would hold no coroutine keyword and would be a plain
    // function that returns nothing.
    co_return;
#else
    co_await engine::NextFrame();
    if (ControlPanel* panel = ControlPanel::Instance()) {
        (void)panel;
        engine::Debug::LogWarning("[ControlPanelCreator] A ControlPanel instance already exists");
        co_return;
    }
    for (const SystemControlPanel& page : systemControlPanels)
        if (page.Panel) page.Panel(engine::GameObject::Create(page.Name));
    tokens_.push_back(ControlPanel::onShow.Subscribe([this] { OnShow.Raise(); }));
    tokens_.push_back(ControlPanel::onHide.Subscribe([this] { OnHide.Raise(); }));
    tokens_.push_back(ControlPanel::onChangePage.Subscribe([this] { OnChangePage.Raise(); }));
    // Comes last so that the panel's first search can find the pages; the panel copies the
    // settings.
    ControlPanel::Create(&settings);
#endif
}
