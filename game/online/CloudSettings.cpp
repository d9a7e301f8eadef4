/*
 * Loads the settings asset, or a default-constructed object, so callers never get null.
 */
#include "online/CloudSettings.h"

#include "engine/io/Resources.h"

std::shared_ptr<const CloudSettings> CloudSettings::Load() {
    if (auto settings = engine::Resources::Load<CloudSettings>(Path)) return settings;
    return std::make_shared<const CloudSettings>();
}
