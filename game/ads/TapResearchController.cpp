/*
 * Applies remote configuration to the survey wrapper and decides when surveys may appear. For the
 * survey event, an availability report starts a coroutine that waits for a quiet moment before
 * showing it. For the shops, a static entry point runs the partner privacy step first and then
 * asks for the wall. Both paths look the wrapper up again after waiting, because it may have
 * changed meanwhile.
 */
#include "ads/TapResearchController.h"

#include "ads/AdWrapper.h"
#include "ads/PartnerPrivacyStep.h"
#include "ads/TJ.h"
#include "ads/TR.h"
#include "foundation/Boot.h"
#include "foundation/config/RemoteConfig.h"
#include "online/HSX.h"
#include "online/MoreGames.h"
#include "puzzle/Progress.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIScreens.h"
#include "telemetry/PrivacyFlow.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopup.h"

#include <utility>

void TapResearchController::Start() {
    Singleton::Start();
    if (RemoteConfig::FirebaseContainsKey(ConfigKey))
        config = RemoteConfig::FirebaseGetObject<Config>(ConfigKey, config);
    // Subscribed before the wrapper is enabled below, so that its first availability report is not
    // missed.
    if (config.canShowEvents)
        availableToken = TR::OnSurveyWallWithNameAvailableEvent.Subscribe(
            this, [this](const std::string& name) { OnPlacementAvailable(name); });
    if (RemoteConfig::FirebaseContainsKey(EnableKey))
        enableTR = RemoteConfig::FirebaseGetBool(EnableKey, enableTR);
    if (!enableTR) return;
    if (TR* tr = TR::Instance(); tr && !tr->Enabled()) tr->Enabled(true);
}

// ---- The survey event, once per run ----

void TapResearchController::OnPlacementAvailable(const std::string& name) {
    if (name != config.placementName) return;
    // Unsubscribed at the first match, even if no event turns out to be available, so at most one
    // prompt starts. Exchanging the token for 0 leaves no stale one behind.
    TR::OnSurveyWallWithNameAvailableEvent.Unsubscribe(std::exchange(availableToken, 0));
    TR* tr = TR::Instance();
    if (tr && tr->IsEventAvailable(name)) StartCoroutine(PromptCR(name));
}

bool TapResearchController::QuietMoment() const {
    // Every test must pass: a missing home screen or missing progress counts as not quiet, while a
    // missing ad wrapper or help desk does not block.
    if (Boot::InstanceExists()) return false;
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    if (!home || !home->visible() || home->showCount < config.minHomeScreenShowCount) return false;
    if (UIPopup::activePopup) return false;
    if (AdWrapper* ads = AdWrapper::Find();
        ads && (ads->IsShowingRewardedVideo() || ads->IsShowingInterstitial()))
        return false;
    if (HSX* desk = HSX::Instance(); desk && desk->IsSessionActive()) return false;
    if (MoreGames::IsVisible()) return false;
    if (TJ::IsShowing() || TR::IsShowing()) return false;
    if (PrivacyFlow::IsDoingOnStart() || Tutorial::isOn) return false;
    Progress* progress = Progress::Find();
    return progress && progress->GetTotalNumCompletedPuzzles() >= config.minPuzzles;
}

// The name is taken by value because the coroutine outlives the event call that supplied it.
engine::Routine TapResearchController::PromptCR(std::string name) {
    engine::WaitForSeconds first{1.0f};
    co_await first;
    // Checked after one second and then once a second, without a limit, for as long as something
    // else has the player's attention.
    while (!QuietMoment()) {
        engine::WaitForSeconds again{1.0f};
        co_await again;
    }
    TR* tr = TR::Instance();
    // Asked again because the event or the consent may have gone during the wait.
    if (tr && tr->IsEventAvailable(name)) tr->ShowEvent(name);
}

// ---- The shops' survey walls ----

void TapResearchController::ShowSurveyWall(const std::string& placementName, std::function<void()> action) {
    TapResearchController* controller = Find();
    if (!controller) {
        // Without a controller there is nothing to run the coroutine on, so the privacy step is
        // skipped; the wrapper still tests consent itself.
        if (TR* tr = TR::Instance()) tr->ShowSurveyWall(placementName);
        if (action) action();
        return;
    }
    controller->StartCoroutine(controller->ShowSurveyWallCR(placementName, std::move(action)));
}

engine::Routine TapResearchController::ShowSurveyWallCR(std::string placementName,
                                                        std::function<void()> action) {
    // The privacy popup must be usable, whatever the caller did with input.
    engine::Routine privacy = PartnerPrivacyStep::Run();
    // The wall is requested only after this step ends, so a consent given in it already counts.
    co_await std::move(privacy);
    if (TR* tr = TR::Instance()) tr->ShowSurveyWall(placementName);
    // Runs whether or not a wall was shown, and without waiting for it to close, so callers must
    // not take it as a sign of success.
    if (action) action();
}
