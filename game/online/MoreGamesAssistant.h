#pragma once
// Loads the cross-promotion screen in the background: once a network is reachable, and again every 60 s
// until a load succeeds (whoever started it).
#include "foundation/Singleton.h"
#include "online/MoreGames.h"

#include "engine/core/Routine.h"

#include <string>

class MoreGamesAssistant : public Singleton<MoreGamesAssistant> {
public:
    static constexpr float RetrySeconds = 60.0f;

    // This game's catalogue id.
    std::string gameId = "pgrd";
    // A colour asset (Resources/ColorAsset/<path>) for the screen's background; empty: the screen's own.
    std::string background;
    float delay = 0.0f;               // not read
    std::string localJson;            // not read
    bool forceLanguage = false;       // not read
    std::string language = "English"; // not read

    MoreGames::Config config;

    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadRoutine();
};
