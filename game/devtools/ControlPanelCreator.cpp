#include "devtools/ControlPanelCreator.h"

#include "devtools/ApplicationControlPanel.h"
#include "devtools/ControlPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

std::vector<ControlPanelCreator::SystemControlPanel> ControlPanelCreator::StockPages() {
    return {{"ApplicationControlPanel",
             [](engine::GameObject* object) { object->AddComponent<ApplicationControlPanel>(); }}};
}

void ControlPanelCreator::Start() {
    StartCoroutine(StartCR());
}

void ControlPanelCreator::OnDestroy() {
    for (std::size_t i = 0; i < tokens_.size(); ++i)
        (i == 0   ? ControlPanel::onShow
         : i == 1 ? ControlPanel::onHide
                  : ControlPanel::onChangePage)
            .Unsubscribe(tokens_[i]);
    tokens_.clear();
}

engine::Routine ControlPanelCreator::StartCR() {
#if !PICTOGRID_DEVELOPMENT_BUILD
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
    ControlPanel::Create(&settings);
#endif
}
