#pragma once
// Makes the game's components, text styles and palette colours known to object templates by name.
// Called once at start-up (the scene registration does) and by tests that instantiate templates;
// calling it again does nothing.
class GameComponents {
public:
    static void Register();
};
