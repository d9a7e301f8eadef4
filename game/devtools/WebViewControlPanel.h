#pragma once
// Stock debug page: opens an address in the browser (the in-app browser of a phone).
#include "devtools/IControlPanelDrawer.h"

#include "engine/core/Component.h"

#include <string>

class WebViewControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    std::string url = "https://www.example.com/";

    void Init() override {}
    void Draw(const engine::Rect& rect) override;
};
