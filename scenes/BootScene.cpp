#include "scenes/BootScene.h"

#include "scenes/SceneBuilding.h"

#include "foundation/Boot.h"
#include "foundation/config/AWSConfig.h"
#include "foundation/text/StringTableAsset.h"
#include "telemetry/AF.h"
#include "telemetry/ATT.h"
#include "telemetry/CrashReporting.h"
#include "telemetry/FenSave.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/FrbsRemoteConfig.h"
#include "telemetry/MobileNotifications.h"
#include "telemetry/PrivacyFlow.h"

#include "engine/app/Application.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace scenes {

namespace {

// A title text is written in its own language whatever the run's language, so it reads its own table.
std::string TitleIn(const char* table) {
    auto asset = engine::Resources::Load<StringTableAsset>(table);
    std::optional<std::string> text = asset ? asset->FindString("boot_title") : std::nullopt;
    return text.value_or("");
}

void BuildOverlay() {
    // Objects made here wake once the builder returns, so Boot wakes with its references set.
    engine::GameObject* root = FromTemplate("Boot/BootOverlay", nullptr);
    auto* boot = root ? root->GetComponent<Boot>() : nullptr;
    if (!boot) return; // logged
    root->GetComponent<engine::Canvas>()->sortingOrder = BootCanvasSortingOrder;
    // Each title is written in its own language, whatever the run's language.
    const std::pair<engine::Ref<engine::GameObject>*, const char*> titles[] = {
        {&boot->germanText, "german"},
        {&boot->spanishText, "spanish"},
        {&boot->frenchText, "french"},
        {&boot->italianText, "italian"}};
    for (const auto& [object, table] : titles)
        if (auto* text = *object ? (*object)->GetComponent<engine::Text>() : nullptr)
            text->text = TitleIn(table);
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
    // The save module wakes before the privacy flow, which loads its record through it at start.
    engine::GameObject::Create("FenSave")->AddComponent<FenSave>();
    engine::GameObject::Create("PrivacyFlow")->AddComponent<PrivacyFlow>();
    // Awake before the main scene registers the reminders' channel.
    engine::GameObject::Create("MobileNotifications")->AddComponent<Common::MobileNotifications>();
    auto* aws = engine::GameObject::Create("AWSConfig")->AddComponent<AWSConfig>();
    aws->isReachable = [] {
        return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
    };
    BuildOverlay();
}

} // namespace scenes
