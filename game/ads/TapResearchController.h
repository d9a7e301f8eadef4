#pragma once
// The game's survey wall: whether it is switched on at all (remote "enableTR"; off unless remote
// configuration turns it on), the shops' survey walls opened behind the privacy step, and the partner's
// survey event shown by the game itself once per run (remote "tapResearch2", off by default): when the
// configured placement first gets ready with an event, at the first quiet moment on the home screen.
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

class TapResearchController : public Singleton<TapResearchController> {
public:
    static constexpr const char* ConfigKey = "tapResearch2";
    static constexpr const char* EnableKey = "enableTR";

    struct Config {
        bool canShowEvents = false;
        std::string placementName = "tokens";
        int minPuzzles = 10;
        int minHomeScreenShowCount = 1;
        template <class V> void Fields(V& v) {
            v("canShowEvents", canShowEvents);
            v("placementName", placementName);
            v("minPuzzles", minPuzzles);
            v("minHomeScreenShowCount", minHomeScreenShowCount);
        }
    };

    Config config;
    // Only the engine's editor switches the wall on by itself; a player's build needs the remote flag.
    bool enableTR = false;

    void Start() override;

    // Shows the placement's survey wall after the privacy step (input on meanwhile, then as it was); the
    // action runs once, after the show was tried, whether or not a wall opened.
    static void ShowSurveyWall(const std::string& placementName, std::function<void()> action);
    // All the conditions of a quiet moment for the survey event hold (in their order: the boot overlay
    // gone, the home screen visible and shown often enough, no popup, advert, support session, more-games
    // screen, offer or survey wall, privacy start flow or tutorial, and enough completed puzzles).
    bool QuietMoment() const;

private:
    void OnPlacementAvailable(const std::string& name);
    engine::Routine PromptCR(std::string name);
    engine::Routine ShowSurveyWallCR(std::string placementName, std::function<void()> action);

    engine::EventToken availableToken = 0;
};
