/*
 * Loads the storage settings once and serves the base address from them; a failed load is
 * remembered too, so later calls return null without retrying or logging again until Reset.
 */
#include "foundation/config/AWS.h"

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace Common {

std::shared_ptr<const AWS::Settings> AWS::settings() {
    if (!triedLoad) {
        triedLoad = true;
        loaded = engine::Resources::Load<Settings>(SettingsResource);
        if (!loaded)
            engine::Debug::LogError("[AWS] The storage settings \"AWSSettings\" could not be loaded");
    }
    return loaded;
}

std::optional<std::string> AWS::Bucket() {
    auto s = settings();
    if (!s || s->cloudfrontBucket.empty()) return std::nullopt;
    return s->cloudfrontBucket;
}

void AWS::Reset() {
    loaded.reset();
    triedLoad = false;
}

} // namespace Common
