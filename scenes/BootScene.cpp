#include "scenes/BootScene.h"

#include "scenes/SceneBuilding.h"

#include "foundation/AWSConfig.h"
#include "foundation/Boot.h"
#include "foundation/BootLoadingAnimation.h"
#include "foundation/StringTableAsset.h"
#include "online/BootMoreGames.h"
#include "telemetry/AF.h"
#include "telemetry/ATT.h"
#include "telemetry/CrashReporting.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/FrbsRemoteConfig.h"
#include "telemetry/MobileNotifications.h"
#include "ui/Palette.h"
#include "ui/TouchBox.h"

#include "engine/app/Application.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace scenes {

namespace {

// A title text is written in its own language whatever the run's language, so it reads its own table.
std::string TitleIn(const char* table) {
    auto asset = engine::Resources::Load<StringTableAsset>(table);
    std::optional<std::string> text = asset ? asset->FindString("boot_title") : std::nullopt;
    return text.value_or("");
}

engine::GameObject* MakeTitle(const char* name, engine::GameObject* parent, const char* table) {
    auto* text = MakeText(name, parent, TitleIn(table), Palette::FontSize::title, true, {0, 0}, {960, 120});
    text->color = Palette::topBar.To<engine::Color>();
    // Some languages' titles are longer than one line at the title size: shrink them to fit instead.
    text->bestFit = true;
    text->minSize = Palette::FontSize::title / 2;
    text->maxSize = Palette::FontSize::title;
    return text->gameObject();
}

void BuildOverlay() {
    // Objects made here wake once the builder returns, so Boot wakes with its references set.
    auto* root = MakeCanvas("Boot", BootCanvasSortingOrder);

    // The background takes every touch, so nothing of "Main" under it reacts while the overlay shows.
    auto* background = MakeFill("Background", root)->gameObject()->AddComponent<engine::Image>();
    background->sprite = ArtSprite("background");

    MakeImage("Logo", root, "logo", {0, 520}, {780, 220});
    auto* titles = MakeRect("Titles", root, {0, 340}, {960, 120})->gameObject();
    auto* germanText = MakeTitle("German", titles, "german");
    auto* spanishText = MakeTitle("Spanish", titles, "spanish");
    auto* frenchText = MakeTitle("French", titles, "french");
    auto* italianText = MakeTitle("Italian", titles, "italian");

    auto* loadingImage = MakeImage("Loading", root, "loading_0", {0, -120}, {160, 160});
    loadingImage->raycastTarget = false;
    auto* spinner = loadingImage->gameObject()->AddComponent<BootLoadingAnimation>();
    spinner->image = loadingImage;
    for (int i = 0; i < 8; ++i)
        spinner->frames.push_back(ArtSprite("loading_" + std::to_string(i)));

    auto* modeButtonsObject = MakeRect("ModeButtons", root, {0, -200}, {1080, 700})->gameObject();
    auto* modeButtons = modeButtonsObject->AddComponent<engine::CanvasGroup>();
    engine::Text* classicLabel = nullptr;
    engine::Text* mixupLabel = nullptr;
    auto* classicButton =
        MakeButton("Classic", modeButtonsObject, "button_primary", {0, 180}, {600, 160}, &classicLabel);
    auto* classicStats =
        MakeText("ClassicStats", modeButtonsObject, "", Palette::FontSize::small, false, {0, 60}, {600, 50});
    classicStats->color = Palette::textMuted.To<engine::Color>();
    auto* mixupButton =
        MakeButton("Mixup", modeButtonsObject, "button_secondary", {0, -100}, {600, 160}, &mixupLabel);
    auto* mixupStats =
        MakeText("MixupStats", modeButtonsObject, "", Palette::FontSize::small, false, {0, -220}, {600, 50});
    mixupStats->color = Palette::textMuted.To<engine::Color>();

    auto* moreGames =
        MakeRect("MoreGames", root, {0, -780}, {1000, 160})->gameObject()->AddComponent<BootMoreGames>();

    auto* touchBox = MakeFill("TouchBox", root)->gameObject()->AddComponent<TouchBox>();

    auto* boot = root->AddComponent<Boot>();
    boot->modeButtons = modeButtons;
    boot->classicModeButton = classicButton;
    boot->mixupModeButton = mixupButton;
    boot->classicModeLabel = classicLabel;
    boot->mixupModeLabel = mixupLabel;
    boot->loadingAnimation = loadingImage->gameObject();
    boot->germanText = germanText;
    boot->spanishText = spanishText;
    boot->frenchText = frenchText;
    boot->italianText = italianText;
    boot->classicStatsText = classicStats;
    boot->mixupStatsText = mixupStats;
    boot->bootMoreGames = moreGames;
    boot->touchBox = touchBox;
}

} // namespace

void BuildBootScene(engine::Scene& /*scene*/) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("CrashReporting")->AddComponent<CrashReporting>();
    // The analytics wrapper starts before remote config, which waits for it up to a second.
    engine::GameObject::Create("Frbs")->AddComponent<Common::Frbs>();
    engine::GameObject::Create("FrbsAnalytics")->AddComponent<Common::FrbsAnalytics>();
    engine::GameObject::Create("FrbsRemoteConfig")->AddComponent<Common::FrbsRemoteConfig>();
    engine::GameObject::Create("AF")->AddComponent<Common::AF>();
    engine::GameObject::Create("ATT")->AddComponent<Common::ATT>();
    // Awake before the main scene registers the reminders' channel.
    engine::GameObject::Create("MobileNotifications")->AddComponent<Common::MobileNotifications>();
    auto* aws = engine::GameObject::Create("AWSConfig")->AddComponent<AWSConfig>();
    aws->isReachable = [] {
        return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
    };
    BuildOverlay();
}

} // namespace scenes
