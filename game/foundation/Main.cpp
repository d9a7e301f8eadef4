/*
 * Sets up what the running game shares (random seed, string table, tweens, frame rate), then
 * listens for deep links. A link from the launch and one arriving later take the same path through
 * OnDeepLinkActivated, which may post device information once a run. The debug page reaches the
 * same post directly and can also log each chapter's economy totals.
 */
#include "foundation/Main.h"

#include "devtools/CP.h"
#include "devtools/ControlPanel.h"
#include "devtools/SlackHelper.h"
#include "economy/Economy.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/helpers/Routines.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Map.h"

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Player.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/gui/Gui.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Display.h"
#include "engine/ui/GraphicRaycaster.h"

#include <string_view>

bool Main::IsTallDevice() {
    // Height over width, for a portrait screen: 1080 by 2400 gives 2.22 and is tall, 1080 by 1920
    // gives 1.78 and is not. A width of 0 answers false before the division.
    float width = engine::Display::Width();
    return width > 0 && engine::Display::Height() / width > 1.8f;
}

void Main::Awake() {
    Singleton<Main>::Awake();
    // The low 32 bits of the clock's ticks: a different sequence every run.
    auto ticks = static_cast<std::uint64_t>(engine::DateTime::Now().Ticks());
    engine::Random::InitState(static_cast<int>(static_cast<std::uint32_t>(ticks & 0xFFFFFFFFu)));
}

void Main::Start() {
    Singleton<Main>::Start();
    StartCoroutine(StartCR());
}

void Main::OnDestroy() {
    Singleton<Main>::OnDestroy();
}

engine::Routine Main::StartCR() {
    // Table and tweens are set up ahead of the first wait, so neither depends on the frame that
    // the link handling is held back for.
    InitStringTable();
    InitTweens();
    if (engine::Player* player = engine::Player::Current()) player->TargetFrameRate(TargetFrameRate);
#if PICTOGRID_DEVELOPMENT_BUILD
    SubscribeControlPanel();
#endif
    co_await engine::NextFrame();

    engine::Application::deepLinkActivated.Subscribe(
        this, [this](const std::string& link) { OnDeepLinkActivated(link); });
    // A link that started the app was there before the subscription above, so it is handed over by
    // hand. Should it arrive through the event as well, sentInfoForLink_ still keeps it to one
    // post.
    const std::string& launchLink = engine::Application::AbsoluteURL();
    if (!launchLink.empty()) OnDeepLinkActivated(launchLink);
}

void Main::SubscribeControlPanel() {
    ControlPanel::onShow.Subscribe(this, [this] {
        // Only raycasters that are on are switched off and remembered, so those the game had
        // disabled itself stay disabled when the panel closes. A repeated show finds them off
        // already and adds no duplicates.
        for (engine::GraphicRaycaster* raycaster : engine::FindObjectsOfType<engine::GraphicRaycaster>())
            if (raycaster->Enabled()) {
                raycaster->Enabled(false);
                panelRaycasters_.emplace_back(raycaster);
            }
    });
    ControlPanel::onHide.Subscribe(this, [this] {
        // A remembered raycaster may have been destroyed while the panel was open, hence the check
        // on each.
        for (auto& raycaster : panelRaycasters_)
            if (raycaster) raycaster->Enabled(true);
        panelRaycasters_.clear();
    });
}

void Main::InitStringTable() {
    if (StringTable::InstanceDoesNotExist()) {
        engine::Debug::LogError("[Main] No string table in the scene");
        return;
    }
    StringTable::Instance()->Init(Localisation::TableName(Localisation::Language()));
}

void Main::InitTweens() {
    engine::TweenService::Instance()->Init(true, TweenCapacity, SequenceCapacity);
}

bool Main::IsSendInfoLink(const std::string& link) {
    static constexpr std::string_view prefix = "pictogrid://open?";
    // The prefix matches in any case, the parameter below only in lower case. The size test comes
    // first, so a shorter link is turned down without being cut.
    if (link.size() < prefix.size() ||
        engine::Text::ToLowerInvariant(link.substr(0, prefix.size())) != prefix)
        return false;
    std::string_view query = std::string_view(link).substr(prefix.size());
    // Walks the parameters between the ampersands and wants an exact match. For the query
    // a=1&sendinfotoslack the first pass compares a=1 and drops 4 characters; the second finds no
    // further ampersand, compares the whole rest and answers true. With a value attached, as in
    // sendinfotoslack=1, it doesn't match.
    while (!query.empty()) {
        std::size_t end = query.find('&');
        if (query.substr(0, end) == "sendinfotoslack") return true;
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return false;
}

void Main::OnDeepLinkActivated(const std::string& link) {
    engine::Debug::Log("[Main] OnDeepLinkActivated: " + link);
    if (!IsSendInfoLink(link)) return;
    // Any page or app can open a link: only testers' builds post the device's identifiers.
    if (!engine::Application::IsDevelopmentBuild()) {
        engine::Debug::LogWarning("[Main] sendinfotoslack is honoured in development builds only");
        return;
    }
    // One post a run, however often the link arrives.
    if (sentInfoForLink_) {
        engine::Debug::Log("[Main] sendinfotoslack was answered already this run");
        return;
    }
    sentInfoForLink_ = true;
    SendInfoToSlack();
}

void Main::SendInfoToSlack() {
    engine::Debug::Log("[Main] SendInfoToSlack");
    std::string webhook;
    if (RemoteConfig::FirebaseContainsKey(SlackWebhookKey))
        webhook = RemoteConfig::FirebaseGetString(SlackWebhookKey, std::string());
    // A missing key and an empty value end the same way: nothing is posted.
    if (webhook.empty()) return;
    SlackHelper::PostInfo(webhook, [](engine::WebRequestResult result, const std::string& error) {
        engine::Debug::Log(std::string("[Main] ") + engine::ToString(result) + " " + error);
    });
}

void Main::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    auto hidePanel = [] {
        if (ControlPanel* panel = ControlPanel::Instance()) panel->Hide();
    };
    if (Gui::Button("Unload unused assets", CP::LO(1, 0.05f))) {
        engine::Debug::Log("Unloading unused assets");
        hidePanel();
        if (Toolbox::Surrogate* host = Toolbox::Routines::surrogate())
            host->StartCoroutine(Toolbox::Routines::UnloadUnusedAssets(5));
    }
    if (Gui::Button("Send info to slack", CP::LO(1, 0.05f))) {
        hidePanel();
        SendInfoToSlack();
    }
    if (Gui::Button("Dump economy", CP::LO(1, 0.05f))) Debug_DumpEconomy();
}

void Main::Debug_DumpEconomy() {
    Map* map = Map::Find();
    Economy* economy = Economy::Find();
    if (!map || !economy) return;
    std::vector<int> puzzles;
    for (int chapter = 1; chapter <= map->GetChapterCount(); ++chapter) {
        // Declared inside the loop so that the sums restart with each chapter: two puzzles costing
        // 3 and 4 log cost=7, and the next chapter begins at 0 again.
        int cost = 0, tokens = 0, coins = 0;
        map->GetPuzzleNumbersInChapterNumber(chapter, puzzles);
        for (int puzzle : puzzles) {
            cost += economy->GetPuzzleTokenCost(puzzle);
            tokens += economy->GetPuzzleTokenReward(puzzle);
            coins += economy->GetPuzzleCoinReward(puzzle);
        }
        engine::Debug::Log(
            engine::Format("Chapter {0}: cost={1} tokens={2} coins={3}", chapter, cost, tokens, coins));
    }
}
