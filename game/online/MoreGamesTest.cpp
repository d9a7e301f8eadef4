/*
 * Wires the test scene's buttons to MoreGames and logs how loads end. Start subscribes the
 * handlers, and Update keeps the buttons' interactable state in step with the load and visibility
 * flags.
 */
#include "online/MoreGamesTest.h"

#include "devtools/ControlPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"

#include <cctype>

namespace {

void SetRaycasters(bool on) {
    for (engine::GraphicRaycaster* r : engine::FindObjectsOfType<engine::GraphicRaycaster>())
        r->Enabled(on);
}

} // namespace

void MoreGamesTest::Awake() {
    MoreGames::onLoadSucceeded.Subscribe(this, [] { engine::Debug::Log("[MoreGamesTest] Load succeeded"); });
    MoreGames::onLoadFailed.Subscribe(this, [] { engine::Debug::LogWarning("[MoreGamesTest] Load failed"); });
}

void MoreGamesTest::Start() {
    ControlPanel::Create();
    ControlPanel::onShow.Subscribe(this, [] { SetRaycasters(false); });
    ControlPanel::onHide.Subscribe(this, [] { SetRaycasters(true); });
    for (auto& [button, language] : loadButtons) {
        // A copy for the handler to own, as the click comes long after the loop's binding is gone.
        std::string lang = language;
        if (engine::Button* b = button.Get()) b->onClick.Subscribe(this, [this, lang] { LoadIn(lang); });
    }
    if (engine::Button* b = showButton.Get()) b->onClick.Subscribe(this, [] { MoreGames::Show(); });
}

void MoreGamesTest::Update() {
    const bool canLoad = !MoreGames::IsLoading() && !MoreGames::IsLoaded();
    for (auto& entry : loadButtons)
        if (engine::Button* b = entry.first.Get()) b->Interactable(canLoad);
    if (engine::Button* b = showButton.Get())
        b->Interactable(MoreGames::IsLoaded() && !MoreGames::IsVisible());
}

void MoreGamesTest::LoadIn(const std::string& language) {
    MoreGames::Config config;
    // The dev settings go in first, because they carry a language that the button's own must
    // replace below.
    if (MoreGamesDev* d = dev.Get()) d->InitConfig(config);
    // "english" -> "English"
    std::string name = language;
    // An empty name has no first character to change; the unsigned char cast keeps toupper defined
    // for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    config.language = name;
    MoreGames::Load(config);
}
