#pragma once
// The first-puzzle tutorial: its manager and the speech panel with the guide, drawn above the screens.
namespace engine {
class GameObject;
}
class Tutorial;

namespace scenes {

class TutorialLayout {
public:
    // The panel on an object filling `parent` (a canvas above the screens), and the manager using it.
    static Tutorial* Build(engine::GameObject* parent);
};

} // namespace scenes
