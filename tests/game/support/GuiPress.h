#pragma once
// Presses a debug-GUI control by its text, as a tester's tap would: a pass to lay it out, the pointer
// down on its centre for one pass, released in the next.
#include "engine/gui/GuiContext.h"

#include <gtest/gtest.h>

#include <string_view>

inline void PressGuiControl(engine::GuiContext& gui, std::string_view text, bool buttonsOnly = true) {
    gui.Frame(1.0f / 60);
    const engine::GuiItem* item =
        buttonsOnly ? gui.Find(text, engine::GuiItem::Kind::Button) : gui.Find(text);
    ASSERT_NE(item, nullptr) << text;
    gui.PointerPosition(item->rect.Center());
    gui.PointerDown(true);
    gui.Frame(1.0f / 60);
    gui.PointerDown(false);
    gui.Frame(1.0f / 60);
}
