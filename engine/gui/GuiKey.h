#pragma once
// Keys the GUI's text fields understand; the desktop maps its keyboard onto them.
namespace engine {

enum class GuiKey {
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Delete,
    Backspace,
    Enter,
    Escape,
    A,
    C,
    V,
    X,
    Z,
    Count
};

} // namespace engine
