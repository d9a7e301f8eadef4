#pragma once
// The split-word mode's map (template "Map/Map2": its list and the chapter, "more" and language-note
// items it clones). Its screen comes from the template "Puzzle/PuzzleScreen2" with the other screens.
namespace engine {
class GameObject;
}
class UIMap2;

namespace scenes {

class SplitWordLayout {
public:
    // The map on an object filling `parent`, beside the classic map; it starts hidden (the home screen
    // shows one map by the map-mode setting).
    static UIMap2* BuildMap(engine::GameObject* parent);
};

} // namespace scenes
