/*
 * Runs two endless routines once TJ is initialised: PollerCR keeps the listed placements loaded,
 * and BalanceCR turns the requestCurrencyBalance flag into requests. StartCR holds both back until
 * then. The flag is the link between callers and BalanceCR: a wish or a failed answer raises it,
 * and it is lowered just before a request goes out.
 */
#include "ads/TapjoyAssistant.h"

#include "ads/TJ.h"
#include "ads/TJManager.h"
#include "ads/TJSystem.h"

#include <memory>

void TapjoyAssistant::Start() {
    Singleton::Start();
    StartCoroutine(StartCR());
}

void TapjoyAssistant::AddPlacement(const std::string& name, int maxRequests, float successWait,
                                   float failWait) {
    Placement p;
    p.name = name;
    p.maxRequests = maxRequests;
    p.successWait = successWait;
    p.failWait = failWait;
    placements.push_back(p);
}

void TapjoyAssistant::RequestCurrencyBalance() {
    TJ* tj = TJ::Instance();
    if (requestCurrencyBalance || !tj || !tj->IsInitialised() || tj->IsRequestingCurrencyBalance()) return;
    requestCurrencyBalance = true;
}

bool TapjoyAssistant::Requesting() {
    TJ* tj = TJ::Instance();
    return tj && tj->IsRequestingPlacement();
}

bool TapjoyAssistant::OnScreen(const std::string& name) {
    TJ* tj = TJ::Instance();
    return tj && tj->IsShowingPlacement() && tj->PlacementBeingShown() == name;
}

engine::Routine TapjoyAssistant::StartCR() {
    if (!TJ::Instance()) {
        // A scene with only the older generation: its system once picked, unless it is the inactive one.
        while (!TJManager::system())
            co_await engine::NextFrame();
        if (TJManager::system()->isDummy()) co_return;
        while (TJManager::system() && !TJManager::system()->isInitialised())
            co_await engine::NextFrame();
        if (!TJManager::system()) co_return;
    }
    while (TJ::Instance() && !TJ::Instance()->IsInitialised())
        co_await engine::NextFrame();
    // Both routines work through TJ alone, so a scene where only the older system came up ends
    // here.
    if (!TJ::Instance()) co_return;
    StartCoroutine(PollerCR());
    StartCoroutine(BalanceCR());
}

engine::Routine TapjoyAssistant::BalanceCR() {
    while (true) {
        while (!requestCurrencyBalance)
            co_await engine::NextFrame();
        // The last answer's spend finishes first: its coins come with its confirmation, and a balance
        // read before the partner applied it would show the same currency again.
        while (TJ::Instance() && TJ::Instance()->IsSpendingCurrency())
            co_await engine::NextFrame();
        TJ* tj = TJ::Instance();
        if (!tj) co_return;
        // Lowered before the call, because a failed answer raises it again; lowering it afterwards
        // could wipe out that retry.
        requestCurrencyBalance = false;
        // The callback can outlive this routine, so the flag is shared by pointer and the
        // component is reached through a Ref that is tested first.
        auto answered = std::make_shared<bool>(false);
        engine::Ref<TapjoyAssistant> self(this);
        const bool started =
            tj->RequestCurrencyBalance([self, answered](bool success, const std::string&, int) {
                *answered = true;
                if (!success)
                    if (TapjoyAssistant* a = self.Get()) a->requestCurrencyBalance = true;
            });
        if (!started) {
            requestCurrencyBalance = true;
            engine::WaitForSeconds retry{RetrySeconds};
            co_await retry;
            continue;
        }
        while (!*answered)
            co_await engine::NextFrame();
        // The flag is up again after a failed answer, so a failure at second 100 is asked again at
        // about second 160.
        if (requestCurrencyBalance) {
            engine::WaitForSeconds retry{RetrySeconds};
            co_await retry;
        } else {
            co_await engine::NextFrame();
        }
    }
}

engine::Routine TapjoyAssistant::PollerCR() {
    while (true) {
        for (std::size_t i = 0; i < placements.size(); ++i) {
            {
                // The reference stays inside this block because AddPlacement may grow the vector
                // during a later wait and move its elements. Past it the code uses a copied name
                // and indexes the list afresh.
                Placement& p = placements[i];
                // The limit is applied on the next visit: with maxRequests 2 the second request
                // still runs in full, then 2 == 2 disables the placement. Only requests that
                // started are counted.
                if (p.maxRequests > 0 && p.requestCount == p.maxRequests) p.enabled = false;
                if (!p.enabled) continue;
            }
            const std::string name = placements[i].name;
            co_await engine::NextFrame();
            while (Requesting())
                co_await engine::NextFrame();
            if (OnScreen(name)) continue;
            co_await engine::NextFrame();
            TJ* tj = TJ::Instance();
            if (!tj) co_return;
            // Content that is ready is not requested again, just looked at once more after a
            // second's pause and the rest of the list.
            if (tj->IsPlacementAvailable(name)) {
                engine::WaitForSeconds pause{1.0f};
                co_await pause;
                continue;
            }
            co_await engine::NextFrame();
            while (Requesting())
                co_await engine::NextFrame();
            if (OnScreen(name)) continue;
            tj = TJ::Instance();
            if (!tj) co_return;
            // Stays at 1 s unless the callback sets it; a placement with default values then waits
            // 1 s after success and 30 s after failure.
            auto wait = std::make_shared<float>(1.0f);
            const float successWait = placements[i].successWait, failWait = placements[i].failWait;
            const bool started =
                tj->RequestPlacement(name, [wait, successWait, failWait](bool ok, const std::string& n) {
                    *wait = ok ? successWait : failWait;
                    if (ok) onPlacementAvailable.Raise(n);
                });
            if (started) {
                ++placements[i].requestCount;
                while (Requesting())
                    co_await engine::NextFrame();
            }
            engine::WaitForSeconds pause{*wait};
            co_await pause;
        }
        // A pass over an empty or fully disabled list meets no other wait, so without this one the
        // loop would hang the game.
        co_await engine::NextFrame();
    }
}
