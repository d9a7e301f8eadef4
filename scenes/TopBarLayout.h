#pragma once
// The top bar (template "Home/TopBar"): the coin and token counters on the left (the refill timer inside
// the token pill), the mode, home and settings buttons on the right. Build it under the canvas after the
// screens so it draws over them; its buttons are answered by the bar.
namespace engine {
class GameObject;
}
class UIMenuBar;

class TopBarLayout {
public:
    static UIMenuBar* Build(engine::GameObject* canvas);
};
