#pragma once
// Keeps the offer wall's placements ready and asks for the player's offer-wall balance.
//
// The poller walks the placement list over and over, requesting each placement that is neither ready nor
// on screen, one request at a time, pausing after each as the placement says. The balance routine turns
// balance wishes into requests: wishes that overlap fold into one, a failed or refused request is retried
// after 60 s, and no request starts while a spend of the last answer is still running, so one balance
// answer and its spend finish before the next balance is asked for.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

class TapjoyAssistant : public Singleton<TapjoyAssistant>, public IControlPanelDrawer {
public:
    static constexpr float RetrySeconds = 60.0f;

    struct Placement {
        std::string name;
        bool enabled = true;
        int maxRequests = 0; // 0: no limit
        float successWait = 1;
        float failWait = 30;
        int requestCount = 0;
    };

    // Raised after a polled request ended with content ready.
    static inline engine::Event<std::string> onPlacementAvailable;

    std::vector<Placement> placements;
    bool requestCurrencyBalance = false;

    void Start() override;

    void AddPlacement(const std::string& name, int maxRequests, float successWait, float failWait);
    // Asks for one balance request; dropped before the wrapper is ready or while a request runs.
    void RequestCurrencyBalance();

    // ---- Debug page: whether a request runs, and each polled placement ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    engine::Routine StartCR();
    engine::Routine PollerCR();
    engine::Routine BalanceCR();
    static bool Requesting();
    static bool OnScreen(const std::string& name);
};
