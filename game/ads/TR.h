#pragma once
// The survey-wall partner's wrapper: picks up its settings (API token, placements by the game's name and
// the partner's identifier), waits for the player's consent and a network, builds the player's survey id,
// configures the partner, keeps which placements have a survey wall ready, shows survey walls and survey
// events by the game's placement name, and turns the partner's reward collections into one event per
// reward.
//
// The set-up runs when the component is first enabled (the survey controller enables it when remote
// configuration switches the wall on), and only once the privacy flow's start flow is done and the
// player's consent allows partners (a later consent change that allows them lets it go on). After a
// revoke no wall or event is available. The token comes from the settings asset "SurveyWallSettings"
// and is never logged.
#include "devtools/ControlPanelScrollView.h"
#include "devtools/DevLogger.h"
#include "devtools/IControlPanelDrawer.h"
#include "foundation/BaseSceneComponent.h"

#include "platform/surveywall/SurveyWallService.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>
#include <vector>

class TR : public BaseSceneComponent, public IControlPanelDrawer {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"TR"};
    static constexpr const char* SettingsResource = "SurveyWallSettings";
    static constexpr const char* UserIdSuffix = "AFUID";

    struct Settings {
        static constexpr const char* AssetType = "Settings";
        struct Placement {
            std::string placementName;       // the game's name: "tokens", "coins"
            std::string placementIdentifier; // the partner's
            template <class V> void Fields(V& v) {
                v("placementName", placementName);
                v("placementIdentifier", placementIdentifier);
            }
        };
        bool disabled = false;
        std::string token;
        bool customUserId = true; // the survey id is the attribution id + "AFUID", else the device's id
        std::vector<Placement> placements;
        template <class V> void Fields(V& v) {
            v("disabled", disabled);
            v("token", token);
            v("customUserId", customUserId);
            v("placements", placements);
        }
    };
    struct PlacementInfo {
        std::string name;
        std::string id;
        std::optional<platform::SurveyPlacement> placement; // while a survey wall is ready
    };
    struct Reward {
        int amount = 0;
        std::string placementName;
    };

    static inline engine::Event<> OnSurveyWallAvailableEvent;
    static inline engine::Event<std::string> OnSurveyWallWithNameAvailableEvent;
    static inline engine::Event<> OnSurveyWallOpenedEvent;
    static inline engine::Event<std::string> OnSurveyWallWithNameOpenedEvent;
    static inline engine::Event<> OnSurveyWallClosedEvent;
    static inline engine::Event<std::string> OnSurveyWallWithNameClosedEvent;
    static inline engine::Event<Reward> OnReceivedRewardEvent;

    static TR* Instance() { return instance.Get(); }
    // Static reads that hold without a wrapper: nothing shows, nothing is available.
    static bool IsShowing() { return instance && instance->showing; }
    static bool WallAvailable(const std::string& name) {
        return instance && instance->IsSurveyWallAvailable(name);
    }
    // The wrapper can ever offer a wall in this run: it exists, is switched on and has settings, and the
    // player's consent allows partners.
    static bool WallOffered();

    // Set before the wake step to replace the settings asset (tests).
    std::optional<Settings> settingsOverride;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool isDummy() const { return !settings; }
    bool isInitialised() const { return initialised; }
    bool isShowing() const { return showing; }
    bool isShowingSurveyWall() const { return showing; }
    const std::vector<PlacementInfo>& placementInfos() const { return infos; }
    const std::string& customUserId() const { return customId; }

    bool IsSurveyWallAvailable(const std::string& name) const;
    bool ShowSurveyWall(const std::string& name);
    bool IsEventAvailable(const std::string& name) const;
    bool ShowEvent(const std::string& name);
    void SetCustomUserId(const std::string& id);
    void SetUniqueUserIdentifier(const std::string& id);
    void SetNavigationBarText(const std::string&) {}

    // ---- Debug page: the settings in use, the user id, and the placements' walls and events ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    engine::Routine SetUpCR();
    std::string BuildUserId() const;
    void InstallHandlers();
    PlacementInfo* InfoById(const std::string& id);
    const PlacementInfo* InfoByName(const std::string& name) const;
    // Partners may be told about the player: the consent allows it now.
    static bool ConsentAllows();

    static inline engine::Ref<TR> instance;

    std::optional<Settings> settings;
    std::vector<PlacementInfo> infos;
    std::string customId;
    std::optional<ControlPanelScrollView> scrollView; // the page's log, when one is made
    bool initialised = false;
    bool showing = false;
};
