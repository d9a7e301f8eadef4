#pragma once
// The game's offer wall: the wall opened from the coins shop behind the privacy step, the player's
// offer-wall currency moved into coins, and the two placements that show by themselves
// ("FirstTimeOnMapScreen" once the home screen shows, "IAP Promotion" at a quiet moment), each at most once
// per run.
//
// Offer-wall currency becomes coins one for one. Coins are paid only for what the partner confirms as
// spent: a balance answer of N starts a spend of N, and the N coins come with the spend's success (saved
// at once); a refused or failed spend pays nothing and the balance stays with the partner for the next
// answer. A balance answer that comes while a spend runs is left alone, so an offer pays exactly once.
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

class TapjoyController : public Singleton<TapjoyController> {
public:
    static constexpr const char* OfferwallPlacement = "offerwall_unit";
    static constexpr const char* FirstTimePlacement = "FirstTimeOnMapScreen";
    static constexpr const char* IAPPromotionPlacement = "IAP Promotion";
    static constexpr float BalanceScheduleSeconds[3] = {0.0f, 5.0f, 15.0f};

    static inline engine::Event<> OnCanShowIAPPromotionEvent;
    static inline engine::Event<> OnDidShowIAPPromotionEvent;

    // Shows the offer wall after the privacy step. The action runs exactly once: when the wall has been
    // dismissed, or at once when it could not be shown.
    static void ShowTapjoyOfferwall(std::function<void()> action);
    // Whether the wrapper has that placement ready.
    static bool IsPlacementAvailable(const std::string& name);
    static bool CanShowIAPPromotion() { return IsPlacementAvailable(IAPPromotionPlacement); }
    static void ShowIAPPromotion();
    // True while the promotion must wait (tested in this order: chapter 1, an advert, a support session,
    // an offer wall, the home screen hidden or its dropdown open, a popup, the privacy start flow).
    static bool PromotionHoldsBack();

    void Start() override;
    void OnApplicationFocus(bool focused) override;

    // The spend whose confirmation will pay coins (0: none runs).
    int SpendInFlight() const { return spendInFlight; }

private:
    engine::Routine StartCR();
    // The first-time placement: after the boot has gone and a settling second, it shows at the first
    // moment the home screen is visible, the privacy start flow is not running and the placement is
    // ready, tested again only when one of those can have changed.
    void WaitForBootThenFirstTime();
    engine::Routine FirstTimeCR();
    void WatchFirstTime();
    bool TryFirstTime(); // true once the placement showed or can't any more
    void StopWatchingFirstTime();
    engine::Routine PromotionCR();
    engine::Routine BalanceScheduleCR();
    engine::Routine ShowOfferwallCR(std::function<void()> action);
    void SubscribeToWrapper();
    void OnBalance(bool success, int amount);
    void OnSpent(bool success);
    static void RequestBalance();

    int spendInFlight = 0;
    struct FirstTimeTokens {
        engine::EventToken boot = 0, screen = 0, privacy = 0, placement = 0, connect = 0;
    } firstTime_;
};
