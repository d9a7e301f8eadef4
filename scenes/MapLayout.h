#pragma once
// The classic chapter map (template "Map/Map"): the scrolling list, the templates its chapters are cloned
// from (puzzle button "Map/MapPuzzleButton", chapter "Map/MapChapter", blank, number badge, bars, boss
// glow, "more" item, language note) and the pool of highlight rings. The map builds its chapters from the
// map asset when it starts.
namespace engine {
class GameObject;
}
class UIMap;

namespace scenes {

class MapLayout {
public:
    // The map on an object filling `parent`; its UIMap is the classic map the home screen shows.
    static UIMap* Build(engine::GameObject* parent);
};

} // namespace scenes
