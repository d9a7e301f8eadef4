#pragma once
// Stock debug page: the application's facts, "Quit", "Capture screenshot" (into the data folder, named
// by the local time), the developer console switch, a url opener, the target frame rate and the
// background loading priority.
#include "devtools/IControlPanelDrawer.h"

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

#include <string>

class ApplicationControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    // "yyMMddHHmmss.png": 2025-03-04 09:05:07 gives "250304090507.png".
    static std::string ScreenshotName(const engine::DateTime& localTime);

    void Init() override;
    void Draw(const engine::Rect& rect) override;
    const std::string& StaticInfo() const { return staticInfoString_; }

private:
    std::string staticInfoString_;
    std::string url_ = "https://www.example.org/";
    std::string advertisingId_;
    bool trackingEnabled_ = false;
    std::string advertisingIdError_;
    std::string deepLinkActivated_;
};
