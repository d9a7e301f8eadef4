/*
 * Brings the game up behind the overlay: StartCR runs the two configuration steps side by side,
 * loads the main scene once both have ended, then either takes the overlay away or shows the mode
 * buttons. The steps report back through finishedFirebase and finishedAWS, so every way out of
 * them has to set its flag or the boot waits forever. A failed or timed-out step still counts as
 * finished. The mode buttons and the touch box all end in RemoveOverlay, which does its work once,
 * and OnDestroy then tells listeners that the overlay is gone.
 */
#include "foundation/Boot.h"

#include "foundation/Settings.h"
#include "foundation/audio/Sfx.h"
#include "foundation/config/AWS.h"
#include "foundation/config/AWSConfig.h"
#include "foundation/device/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "online/BootMoreGames.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "telemetry/Analytics.h"
#include "telemetry/FrbsRemoteConfig.h"
#include "telemetry/InternalAnalytics.h"
#include "ui/PopupAssistant.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <memory>

using Common::FrbsRemoteConfig;

namespace {

// An unset reference is skipped, so a scene may leave out any part switched through here.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class C> void SetActive(const engine::Ref<C>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// An id without an entry shows the table's placeholder instead of an empty label.
std::string Localised(const std::string& id) {
    return StringTable::Get(id).value_or(StringTable::Placeholder(id, {}));
}

} // namespace

// ---- Lifecycle ----

void Boot::Awake() {
    Singleton<Boot>::Awake();

    // All four go off first, whatever state the scene saved them in, so at most one is on
    // afterwards and a language without a text here shows none.
    SetActive(germanText, false);
    SetActive(spanishText, false);
    SetActive(frenchText, false);
    SetActive(italianText, false);
    if (Localisation::IsLanguageGerman())
        SetActive(germanText, true);
    else if (Localisation::IsLanguageSpanish())
        SetActive(spanishText, true);
    else if (Localisation::IsLanguageFrench())
        SetActive(frenchText, true);
    else if (Localisation::IsLanguageItalian())
        SetActive(italianText, true);

    BootMoreGames::onClick.Subscribe(this, [this](CrossPromo::Game game) { OnCrossPromoButton(game); });
    if (classicModeButton)
        classicModeButton->onClick.Subscribe(this, [this] { OnClassicModeButtonClicked(); });
    if (mixupModeButton) mixupModeButton->onClick.Subscribe(this, [this] { OnMixupModeButtonClicked(); });
    if (touchBox)
        touchBox->onTouchEnded.Subscribe(this,
                                         [this](const TouchBox::TouchData& data) { OnTouchEnded(data); });

    // The progress lines are written for English only.
    bool english = Localisation::IsLanguageEnglish();
    // FillProgressLines later reads this choice back from the objects' active state instead of
    // asking for the language again.
    SetActive(classicStatsText, english);
    SetActive(mixupStatsText, english);
}

void Boot::Start() {
    StartCoroutine(StartCR());
    Singleton<Boot>::Start();
}

void Boot::OnDestroy() {
    tweener.Kill();
    // Asked before the base step, which ends the registration; the event is raised after it, so
    // listeners no longer find this instance. A duplicate that was never registered goes without
    // raising anything.
    const bool registered = Find() == this;
    Singleton<Boot>::OnDestroy();
    if (registered) OnGoneEvent.Raise();
}

// ---- Start routine ----

engine::Routine Boot::StartCR() {
    // Scenes load within a frame here, so there is no background-loading priority to lower.
    SetActive(modeButtons, false);
    SetActive(touchBox, false);
    if (bootMoreGames) bootMoreGames->Hide();

    // Neither routine is awaited here, so both advance together and the wait lasts as long as the
    // slower one: 4 and 6 seconds cost about 6, not 10.
    StartCoroutine(GetFirebaseRemoteConfig());
    StartCoroutine(GetAWSConfig());
    // Each step bounds its own time.
    while (!finishedFirebase || !finishedAWS)
        co_await engine::NextFrame();

    if (auto load = engine::SceneManager::LoadSceneAsync(MainSceneName, true)) {
        while (!load->IsDone())
            co_await engine::NextFrame();
    } else {
        engine::Debug::LogError(std::string("[Boot] The scene ") + MainSceneName + " could not be loaded");
    }
    mainLoadedFrame = engine::Time::FrameCount();

    co_await engine::WaitForSeconds(1.0f);
    SetActive(loadingAnimation, false);

    InternalAnalytics* statistics = InternalAnalytics::Find();
    if (!statistics || statistics->GetLaunchCount() <= 1) {
        // A first launch goes straight to the game (so does a run without launch statistics).
        RemoveOverlay();
        // The overlay is on its way out, so the routine must not go on to show buttons on it.
        co_return;
    }
    ShowModeButtons();
    if (bootMoreGames) bootMoreGames->Show();
    // Has to follow ShowModeButtons, which may have switched the split-word line off; only lines
    // still active are filled.
    FillProgressLines();
}

void Boot::ShowModeButtons() {
    SetActive(modeButtons, true);
    if (classicModeLabel) classicModeLabel->text = Localised("boot_classic");
    if (mixupModeLabel) mixupModeLabel->text = Localised("boot_mixup");

    Progress* progress = Progress::Find();
    // Without Progress the button stays hidden. A closed split-word mode is offered once the
    // chapter is above the limit: not yet in chapter 40, but in 41. OnMixupModeButtonClicked
    // handles a tap while the mode is still closed.
    bool offerMixup =
        progress && (progress->IsSHOpen() || progress->GetCurrentChapter() > ShowMixupButtonAfterChapter);
    SetActive(mixupModeButton, offerMixup);
    if (offerMixup) mixupModeButton->Interactable(true);
    // The split-word line belongs under its button.
    if (!offerMixup) SetActive(mixupStatsText, false);

    if (modeButtons) {
        // Starts from full alpha so that the pulse swings between 1 and 0.5, taking 1.5 seconds
        // each way. It has no end of its own; RemoveOverlay and OnDestroy kill it.
        modeButtons->alpha = 1.0f;
        tweener = engine::Tweens::Fade(modeButtons.Get(), 0.5f, 1.5f)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void Boot::FillProgressLines() {
    Progress* progress = Progress::Find();
    if (!progress) return;
    if (classicStatsText && classicStatsText->gameObject()->ActiveSelf()) {
        const Map* map = Map::Find();
        // Without a map the total reads 0, while the completed count is still shown.
        int chapters = map ? map->GetChapterCount() : 0;
        classicStatsText->text =
            StringTable::Get("boot_completed_count", progress->GetTotalNumCompletedPuzzles(),
                             Progress::PuzzlesPerChapter * chapters)
                .value_or("");
    }
    if (mixupStatsText && mixupStatsText->gameObject()->ActiveSelf()) {
        mixupStatsText->text =
            StringTable::Get("boot_completed_count", progress->GetTotalNumCompletedPuzzlesSH(),
                             Map2::PuzzlesPerChapter * Map2::GetChapterCount())
                .value_or("");
    }
}

// ---- The two configuration steps ----

engine::Routine Boot::GetFirebaseRemoteConfig() {
    // One deadline covers the whole step, not each wait: if the platform needs 9 seconds to come
    // up, 6 are left for settings, fetch and activation together, even though the fetch is given
    // 10 of its own.
    const double deadline = engine::Time::RealtimeSinceStartup() + RemoteConfigTimeLimitSeconds;
    // Each exit of this routine goes through here. The outcome is stored before the flag, so
    // whoever sees the flag set can already read how the step ended; a null reason logs nothing.
    auto finish = [this](RemoteConfigOutcome outcome, const char* why) {
        remoteConfigOutcome = outcome;
        if (why) engine::Debug::LogWarning(std::string("[Boot] Remote config: ") + why);
        finishedFirebase = true;
    };

    // The instance is looked up again on each pass because it may disappear between frames; the
    // loop then ends and the null check below reports the failure.
    while (FrbsRemoteConfig::Instance() &&
           FrbsRemoteConfig::Instance()->InitialisationState() == FrbsRemoteConfig::InitState::Initialising) {
        if (engine::Time::RealtimeSinceStartup() >= deadline) {
            finish(RemoteConfigOutcome::TimedOut, "the platform did not come up in time");
            co_return;
        }
        co_await engine::NextFrame();
    }
    FrbsRemoteConfig* wrapper = FrbsRemoteConfig::Instance();
    if (!wrapper) {
        finish(RemoteConfigOutcome::Failed, "no remote-config wrapper in the scene");
        co_return;
    }
    if (wrapper->InitialisationState() != FrbsRemoteConfig::InitState::Initialised) {
        finish(RemoteConfigOutcome::Failed, "the platform failed to start");
        co_return;
    }

    // Each of the wrapper's routines runs on this host while the step polls for its answer, so the
    // time limit can stop it; a routine that never answers leaves its result empty.
    auto settings = std::make_shared<std::optional<bool>>();
    // The callback holds its own share of the result, so an answer that comes after this routine
    // has returned still writes to live memory. Empty means no answer yet, which keeps it apart
    // from a refusal.
    engine::Coroutine running = StartCoroutine(
        wrapper->SetConfigSettingsAsync(FetchTimeoutMilliseconds, [settings](bool ok) { *settings = ok; }));
    // The answer is tested before the clock, so one that is there when the deadline passes still
    // counts.
    while (!settings->has_value()) {
        if (engine::Time::RealtimeSinceStartup() >= deadline) {
            StopCoroutine(running);
            finish(RemoteConfigOutcome::TimedOut, "the settings took too long");
            co_return;
        }
        co_await engine::NextFrame();
    }
    // The first star reaches the optional, the second its value, which the loop above guarantees
    // is present.
    if (!**settings) {
        finish(RemoteConfigOutcome::Failed, "the settings were refused");
        co_return;
    }

    // "rcfetch" in the launch link fetches past the cache, for testers checking a new value.
    std::optional<engine::TimeSpan> cacheExpiration;
    const std::string& link = engine::Application::AbsoluteURL();
    // The word may stand anywhere in the link. Without it the expiration stays empty and the
    // wrapper is handed no cache limit from here.
    if (!link.empty() && link.find("rcfetch") != std::string::npos)
        cacheExpiration = engine::TimeSpan::Zero();
    auto fetched = std::make_shared<std::optional<bool>>();
    running = StartCoroutine(wrapper->FetchAsync(cacheExpiration, [fetched](bool ok) { *fetched = ok; }));
    while (!fetched->has_value()) {
        if (engine::Time::RealtimeSinceStartup() >= deadline) {
            StopCoroutine(running);
            finish(RemoteConfigOutcome::TimedOut, "the fetch took too long");
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (!**fetched) {
        finish(RemoteConfigOutcome::Failed, "the fetch failed");
        co_return;
    }

    // The activation's answer doesn't matter: the game runs on whatever is active afterwards.
    auto activated = std::make_shared<std::optional<bool>>();
    running = StartCoroutine(wrapper->ActivateAsync([activated](bool ok) { *activated = ok; }));
    while (!activated->has_value()) {
        if (engine::Time::RealtimeSinceStartup() >= deadline) {
            StopCoroutine(running);
            finish(RemoteConfigOutcome::TimedOut, "the activation took too long");
            co_return;
        }
        co_await engine::NextFrame();
    }
    // Reached for a negative activation answer too, so this outcome says that the activation
    // replied, not that new values were taken over.
    finish(RemoteConfigOutcome::Activated, nullptr);
}

// Sets no deadline here, unlike the remote-config step, and relies on the download ending by
// itself.
engine::Routine Boot::GetAWSConfig() {
    AWSConfig* aws = AWSConfig::Find();
    if (!aws) {
        engine::Debug::LogWarning("[Boot] No per-version configuration store in the scene");
        // Without a store there is nothing to wait for, but StartCR still needs the flag to go on.
        finishedAWS = true;
        co_return;
    }
    // Without network, on an error or after its own time-out the download ends; the cached copy stays.
    co_await aws->GetAsync(Common::AWS::Bucket(), App::version(), [](bool) {});
    // Set whether the download succeeded or not; the callback drops its result.
    finishedAWS = true;
}

// ---- Handlers ----

void Boot::OnClassicModeButtonClicked() {
    PlayButtonSound();
    // The mode is stored before the overlay goes, so listeners to OnGoneEvent already find the
    // player's choice.
    if (Settings::InstanceExists()) Settings::Instance()->mapMode(Settings::MapMode::Classic);
    RemoveOverlay();
}

void Boot::OnMixupModeButtonClicked() {
    PlayButtonSound();
    // Read once, so that the stored mode and the popup agree. While the split-word mode is closed,
    // the tap leads to the classic map and the popup tells the player about unlocking.
    bool open = Progress::InstanceExists() && Progress::Instance()->IsSHOpen();
    if (Settings::InstanceExists())
        Settings::Instance()->mapMode(open ? Settings::MapMode::Mixup : Settings::MapMode::Classic);
    if (!open)
        PopupAssistant::ShowBasicPopup(Localised("unlock_mixup"), 1, false, std::nullopt, std::nullopt, {});
    RemoveOverlay();
}

// Leaves the overlay up, unlike the mode buttons, so the player can still choose a mode
// afterwards.
void Boot::OnCrossPromoButton(CrossPromo::Game game) {
    PlayButtonSound();
    Analytics::BootCrossPromo(game);
}

void Boot::OnTouchEnded(const TouchBox::TouchData& /*data*/) {
    RemoveOverlay();
}

void Boot::RemoveOverlay() {
    // Several handlers lead here, and a second tap may arrive before the object is really gone;
    // only the first call does anything.
    if (removed) return;
    removed = true;
    tweener.Kill();
    engine::Object::Destroy(gameObject());
}

void Boot::PlayButtonSound() {
    if (Sfx::InstanceExists()) Sfx::Instance()->Play("ButtonForward");
}
