#pragma once
// A debug page that wants to hear when the control panel shows, hides or changes page.
#include "devtools/ControlPanelEvent.h"

class IControlPanelEventHandler {
public:
    virtual ~IControlPanelEventHandler() = default;
    virtual void OnEvent(ControlPanelEvent controlPanelEvent) = 0;
};
