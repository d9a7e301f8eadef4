#pragma once
// The home screen (template "Home/HomeScreen"): the strip of feature
// buttons under the top bar (sticker album, word of the day, bonus puzzles, and the dropdown with the
// chapter rewards), and below it the map area. Build it under the canvas before the top bar; the screen
// starts hidden and the root UI shows it.
//
// The map area ("HomeScreen/Body/Map") is the container a chapter map fills: build the map under it and
// hand it to UIHomeScreen::SetMaps. Until then it holds a plain view of the current chapter's puzzles.
namespace engine {
class GameObject;
}
class UIHomeScreen;

class HomeScreenLayout {
public:
    static UIHomeScreen* Build(engine::GameObject* canvas);
    // The container the maps go in.
    static engine::GameObject* MapArea(UIHomeScreen* home);
};
