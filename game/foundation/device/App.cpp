#include "foundation/device/App.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"

void App::Load(const Facts& facts) {
    isLiveBuild = facts.installedFromStore;
    version_ = facts.version;
    engine::Debug::Log("[App] Version " + version_ + (isLiveBuild ? " (store)" : " (development)"));
}

void App::Load() {
    Load({engine::Application::Version(), engine::Application::IsStoreInstall()});
}
