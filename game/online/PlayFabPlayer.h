#pragma once
// The cloud player record, in its least form until the online feature lands: nobody is signed in, so
// there is never a current record.
#include <string>

class PlayFabPlayer {
public:
    std::string playFabId;

    // The signed-in player's record once it holds data, else null.
    static PlayFabPlayer* CurrentPlayer() { return currentPlayer; }
    static inline PlayFabPlayer* currentPlayer = nullptr;
};
