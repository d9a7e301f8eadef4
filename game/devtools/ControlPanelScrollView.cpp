#include "devtools/ControlPanelScrollView.h"

#include "devtools/CP.h"

#include "engine/core/DateTime.h"
#include "engine/gui/Gui.h"

#include <cstdio>

void ControlPanelScrollView::Write(std::string_view s) {
    builder_ += s;
    builderString_ = builder_;
}

void ControlPanelScrollView::WriteLine(std::string_view s) {
    Write(std::string(s) + "\n");
}

void ControlPanelScrollView::Log(std::string_view s, LogType /*type*/) {
    engine::DateTime now = engine::DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%02d:%02d:%02d.%03d] ", now.Hour(), now.Minute(), now.Second(),
                  now.Millisecond());
    Write(std::string(stamp) + std::string(s) + "\n");
}

void ControlPanelScrollView::Draw() {
    engine::GuiOptions options = CP::LO(1, 0);
    scroll_ = engine::Gui::BeginScrollView(scroll_, options, true);
    engine::Gui::Label(builderString_, options);
    engine::Gui::EndScrollView();
}
