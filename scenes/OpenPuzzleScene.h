#pragma once
// A development scene that opens one puzzle on the crossword screen: the save store, the catalogues,
// progress and economy, the string table and the sounds, a portrait canvas and the screen. The main
// scene will build the same screen with PuzzleScreenLayout::Build.
#include <string>

class OpenPuzzleScene {
public:
    static constexpr const char* Name = "OpenPuzzle";
    // Registers the scene; it opens `puzzleNumber` a frame after its managers have started.
    static void Register(int puzzleNumber);
    // Whether this run's catalogues (classic or bonus, in the player's language) hold `puzzleNumber`.
    static bool CatalogueHas(int puzzleNumber);
};
