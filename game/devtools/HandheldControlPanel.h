#pragma once
// Stock debug page: the handheld's functions (activity indicator, movie, vibration, shader cache), which
// the desktop keeps as app facts.
#include "devtools/IControlPanelDrawer.h"

#include "engine/core/Component.h"

#include <string>
#include <vector>

class HandheldControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    std::string moviePath = "demoVid.mp4";
    bool activityIndicatorOn = false;
    std::vector<std::string> activityIndicatorStyleStrings;
    std::string movieResult;
    int movieControlMode = 2; // cancel on input
    int movieScalingMode = 3; // fill
    std::vector<std::string> movieControlModeStrings;
    std::vector<std::string> movieScalingModeStrings;

    void Init() override;
    void Draw(const engine::Rect& rect) override;
};
