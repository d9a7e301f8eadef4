/*
 * Collects log text in one string, trims it from the front as it grows, and draws it as a single
 * label in a scroll view.
 */
#include "devtools/ControlPanelScrollView.h"

#include "devtools/CP.h"

#include "engine/core/DateTime.h"
#include "engine/gui/Gui.h"

#include <cstdio>

void ControlPanelScrollView::Write(std::string_view s) {
    builder_ += s;
    if (builder_.size() <= MaxShownChars) return;
    // Down to three quarters, from the start of a line, so the next writes append without trimming.
    std::size_t cut = builder_.size() - MaxShownChars * 3 / 4;
    // Starting at cut - 1 keeps a line that begins exactly at the cut. For 65600 characters the
    // cut is 65600 - 49152 = 16448; with no line break from there on, the text is cut mid-line.
    std::size_t line = builder_.find('\n', cut - 1);
    builder_.erase(0, line == std::string::npos ? cut : line + 1);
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
    engine::Gui::Label(builder_, options);
    engine::Gui::EndScrollView();
}
