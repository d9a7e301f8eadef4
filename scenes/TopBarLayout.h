#pragma once
// The top bar, laid out for a phone held upright (1080 x 1920 canvas units): the coin and token
// counters on the left (the refill timer inside the token pill), the mode, home and settings buttons on
// the right. Build it under the canvas after the screens so it draws over them; the root UI answers its
// buttons.
namespace engine {
class GameObject;
}
class UIMenuBar;

class TopBarLayout {
public:
    static constexpr float Height = 180.0f;
    static UIMenuBar* Build(engine::GameObject* canvas);
};
