#pragma once
// The phone's local-notification service: channels, notifications sent to a channel for a fire time
// (optionally repeating), cancelling the scheduled and the displayed ones, the intent of the
// notification that opened the app, and the app's notification settings. Main thread only.
//
// LocalNotificationService keeps its channels and list in "notifications.json" in the data folder and
// shows nothing; ScriptedNotificationService records every call for tests, with a fake clock, an
// injected launch intent and calls that can be made to throw.
#include "platform/records/ServiceSlot.h"

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3; // the platform's default importance
};

struct LocalNotification {
    std::string title, text;
    engine::DateTime fireTime; // local
    std::optional<engine::TimeSpan> repeatInterval;
    std::string smallIcon, largeIcon;
    std::optional<std::string> intentData;
};

struct NotificationIntent {
    int id = 0;
    std::optional<std::string> data;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The new notification's id; ids increase over the service's life.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    // The notification that opened the app, or none.
    virtual std::optional<NotificationIntent> GetLastNotificationIntent() = 0;
    virtual void OpenNotificationSettings(const std::string& channelId) = 0;

    static NotificationService* Instance() { return ServiceSlot<NotificationService>::Get(); }
    static void Install(std::unique_ptr<NotificationService> service) {
        ServiceSlot<NotificationService>::Set(std::move(service));
    }
};

} // namespace platform
