#include "telemetry/NotificationAssistant.h"

#include "engine/core/Debug.h"

std::size_t NotificationAssistant::AddScheduleDelegate(ScheduleDelegate provider) {
    providers.push_back(std::move(provider));
    return providers.size() - 1;
}

const std::vector<NotificationAssistant::ScheduleInfo>&
NotificationAssistant::ScheduleAll(const engine::DateTime& now) {
    scheduled.clear();
    auto snapshot = providers; // a provider may add another
    for (const auto& provider : snapshot) {
        if (!provider) continue;
        std::optional<std::vector<ScheduleInfo>> list = provider();
        if (!list) continue;
        for (auto& info : *list) {
            if (info.message.empty() || !(info.when > now)) continue;
            engine::Debug::Log("[NotificationAssistant] " + info.customData + " at " +
                               info.when.ToIsoString());
            scheduled.push_back(std::move(info));
        }
    }
    return scheduled;
}

void NotificationAssistant::Reset() {
    providers.clear();
    scheduled.clear();
}
