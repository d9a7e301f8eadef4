#pragma once
// Stock debug page: the machine's facts in one box.
#include "devtools/IControlPanelDrawer.h"

#include "engine/core/Component.h"

#include <string>
#include <vector>

class SystemInfoControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    // The heading, then the names five to a line, tab-separated; a short last line is closed too.
    static std::string FormatList(const std::string& heading, const std::vector<std::string>& names);

    void Init() override;
    void Draw(const engine::Rect& rect) override;
    const std::string& StaticInfo() const { return staticInfoString_; }

private:
    std::string staticInfoString_;
};
