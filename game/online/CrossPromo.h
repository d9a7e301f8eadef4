#pragma once
// The label's other apps, as the cross-promotion buttons and their analytics name them. The catalogue,
// the store links and the cross-promotion screen come with the cross-promotion feature.
#include <string>

class CrossPromo {
public:
    enum class Game {
        Pictogrid = 1,
        WordGrove = 2,
        LetterFall = 3,
        TileHarbor = 4,
        QuizMeadow = 5,
        ClueLantern = 6,
        WordOrchard = 7,
        PuzzleKite = 8,
        LetterLoom = 9,
        GridHarvest = 10,
        SpellPebble = 11,
    };

    // The enumeration name ("WordGrove"); the number as text for a value outside the list.
    static std::string GameName(Game game);
};
