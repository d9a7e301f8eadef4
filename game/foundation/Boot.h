#pragma once
// The boot overlay over everything while the game comes up: it gets the remote configuration and the
// per-version configuration side by side, loads "Main" additively, and then either removes itself (a
// first launch) or offers the two mode buttons and removes itself when the player picks one. Features
// that show something on their own hold back while it exists; its removal is the moment the game
// becomes interactive.
#include "foundation/Singleton.h"
#include "online/CrossPromo.h"
#include "ui/TouchBox.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

class BootMoreGames;

class Boot : public Singleton<Boot> {
public:
    static constexpr const char* MainSceneName = "Main";
    // The remote-configuration step never takes longer than this (real time, waits for the wrapper
    // included): a platform that never comes up must not keep the game on the boot screen.
    static constexpr double RemoteConfigTimeLimitSeconds = 15.0;
    static constexpr std::uint64_t FetchTimeoutMilliseconds = 10'000;
    // The split-word button shows from this classic chapter on, open or not.
    static constexpr int ShowMixupButtonAfterChapter = 40;
    // Raised when the registered boot manager goes (InstanceExists false from then on).
    static inline engine::Event<> OnGoneEvent;

    // ---- Set up in the scene ----
    engine::Ref<engine::CanvasGroup> modeButtons;
    engine::Ref<engine::Button> classicModeButton;
    engine::Ref<engine::Button> mixupModeButton;
    engine::Ref<engine::Text> classicModeLabel;
    engine::Ref<engine::Text> mixupModeLabel;
    engine::Ref<engine::GameObject> loadingAnimation;
    engine::Ref<engine::GameObject> germanText;
    engine::Ref<engine::GameObject> spanishText;
    engine::Ref<engine::GameObject> frenchText;
    engine::Ref<engine::GameObject> italianText;
    engine::Ref<engine::Text> classicStatsText;
    engine::Ref<engine::Text> mixupStatsText;
    engine::Ref<BootMoreGames> bootMoreGames;
    engine::Ref<TouchBox> touchBox;
    template <class V> void Fields(V& v) {
        v("modeButtons", modeButtons);
        v("classicModeButton", classicModeButton);
        v("mixupModeButton", mixupModeButton);
        v("classicModeLabel", classicModeLabel);
        v("mixupModeLabel", mixupModeLabel);
        v("loadingAnimation", loadingAnimation);
        v("germanText", germanText);
        v("spanishText", spanishText);
        v("frenchText", frenchText);
        v("italianText", italianText);
        v("classicStatsText", classicStatsText);
        v("mixupStatsText", mixupStatsText);
        v("bootMoreGames", bootMoreGames);
        v("touchBox", touchBox);
    }

    // ---- State ----
    engine::TweenHandle tweener;
    bool finishedAWS = false;
    bool finishedFirebase = false;
    // How the remote-configuration step ended (for the log and the tests).
    enum class RemoteConfigOutcome { Running, Activated, Failed, TimedOut };
    RemoteConfigOutcome RemoteConfigResult() const { return remoteConfigOutcome; }
    // The frame in which "Main" had loaded, once it has.
    std::optional<std::int64_t> MainLoadedFrame() const { return mainLoadedFrame; }

    // ---- Handlers ----
    void OnClassicModeButtonClicked();
    void OnMixupModeButtonClicked();
    void OnCrossPromoButton(CrossPromo::Game game);
    void OnTouchEnded(const TouchBox::TouchData& data);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartCR();
    engine::Routine GetFirebaseRemoteConfig();
    engine::Routine GetAWSConfig();
    void ShowModeButtons();
    void FillProgressLines();
    // Stops the fade and takes the overlay away for the rest of the run.
    void RemoveOverlay();
    static void PlayButtonSound();

    RemoteConfigOutcome remoteConfigOutcome = RemoteConfigOutcome::Running;
    std::optional<std::int64_t> mainLoadedFrame;
    bool removed = false;
};
