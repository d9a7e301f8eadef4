#pragma once
// The one-time set-up of a run, in the main scene: the random seed, the string table of the run's
// language, the tween service and the frame rate; from the frame after its start on it handles links
// that open the game.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class GraphicRaycaster;
}

class Main : public Singleton<Main>, public IControlPanelDrawer {
public:
    static constexpr std::size_t TweenCapacity = 200;
    static constexpr std::size_t SequenceCapacity = 60;
    static constexpr int TargetFrameRate = 60;
    static constexpr const char* SlackWebhookKey = "slackWebhook";

    // Taller than 1.8 times the width: the home screen and the top bar lay themselves out for it.
    static bool IsTallDevice();

    // Posts the app's and the device's facts to the testers' chat webhook (remote key "slackWebhook").
    void SendInfoToSlack();
    void OnDeepLinkActivated(const std::string& link);
    // The testers' link that asks for the post: "pictogrid://open?sendinfotoslack" (other parameters
    // may come with it).
    static bool IsSendInfoLink(const std::string& link);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // After the data owners, before the views: the string table is loaded before any view starts.
    int ExecutionOrder() const override { return -100; }

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    // Logs each classic chapter's token costs and rewards.
    void Debug_DumpEconomy();

private:
    engine::Routine StartCR();
    void InitStringTable();
    void InitTweens();
    // While the debug control panel shows, the game's UI takes no taps.
    void SubscribeControlPanel();
    std::vector<engine::Ref<engine::GraphicRaycaster>> panelRaycasters_;
    bool sentInfoForLink_ = false;
};
