/*
 * Stands between the game's reminders and the notification module. Providers register callbacks
 * that list upcoming entries, and a caller walks through them with an action of its own, typically
 * to schedule each one. Scheduling drops entries that are too close or have no text and passes the
 * rest on as one-off requests. Wherever the module is needed and has no live instance, the call
 * does nothing.
 */
#include "telemetry/NotificationAssistant.h"

#include "telemetry/MobileNotifications.h"

void NotificationAssistant::RegisterChannel(const std::string& id, const std::string& title,
                                            const std::string& description) {
    if (auto* module = Common::MobileNotifications::Instance())
        module->RegisterChannel(id, title, description);
}

std::size_t NotificationAssistant::AddScheduleDelegate(ScheduleDelegate provider) {
    scheduleDelegates.push_back(std::move(provider));
    // The new provider's position in the list: 0 for the first one added, 1 for the next.
    return scheduleDelegates.size() - 1;
}

void NotificationAssistant::ForEachScheduleInfo(const ScheduleAction& action) {
    // Adding to the live list could move its storage in the middle of the loop. A provider added
    // during the walk is first asked on the next one.
    auto snapshot = scheduleDelegates; // a provider may add another
    for (const auto& provider : snapshot) {
        if (!provider) continue;
        std::optional<std::vector<ScheduleInfo>> list = provider();
        // No list and an empty list come to the same: nothing is passed to the action.
        if (!list) continue;
        for (const auto& info : *list)
            action(info.when, info.message, info.customData);
    }
}

bool NotificationAssistant::IsAhead(const engine::DateTime& when, const engine::DateTime& now) {
    // The limit itself counts as ahead; moments in the past give a negative difference and fail.
    return (when - now).TotalSeconds() >= MinSecondsAhead;
}

std::optional<int> NotificationAssistant::ScheduleNotification(const engine::DateTime& when,
                                                               const std::string& title,
                                                               const std::string& message,
                                                               const std::string& channelId,
                                                               const std::string& customData) {
    if (!IsAhead(when, engine::DateTime::Now()) || message.empty()) return std::nullopt;
    Common::MobileNotifications::NotificationConfig request;
    request.title = title;
    request.body = message;
    // Sent as a delay with time left unset, so BuildNotification adds it to the current time again
    // and arrives back at about `when`.
    request.delay = when - engine::DateTime::Now();
    request.android.channelId = channelId;
    request.customData = customData;
    if (auto* module = Common::MobileNotifications::Instance()) module->ScheduleNotification(request);
    return std::nullopt;
}

std::optional<int> NotificationAssistant::ScheduleNotification(double delayInSeconds,
                                                               const std::string& title,
                                                               const std::string& message,
                                                               const std::string& channelId,
                                                               const std::string& customData) {
    // Becomes a moment so that both forms share the same checks. The clock is read again there, so
    // a delay of exactly MinSecondsAhead can already fall just short.
    return ScheduleNotification(engine::DateTime::Now().AddSeconds(delayInSeconds), title, message, channelId,
                                customData);
}

void NotificationAssistant::CancelAllScheduled() {
    if (auto* module = Common::MobileNotifications::Instance()) module->ClearAllScheduledNotifications();
}
