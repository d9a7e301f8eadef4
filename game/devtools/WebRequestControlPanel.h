#pragma once
// Stock debug page: a GET request to an address, its progress, its answer code and its text in a log.
#include "devtools/ControlPanelScrollView.h"
#include "devtools/IControlPanelDrawer.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace engine {
class WebRequest;
}

class WebRequestControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    std::string url = "https://ipinfo.io/json";

    void Init() override;
    void Draw(const engine::Rect& rect) override;
    bool Running() const { return running_; }
    const ControlPanelScrollView& Log() const { return *scrollView_; }

private:
    engine::Routine RequestCR();
    std::unique_ptr<ControlPanelScrollView> scrollView_;
    std::shared_ptr<engine::WebRequest> request_;
    bool running_ = false;
};
