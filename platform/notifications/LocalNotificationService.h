#pragma once
// The desktop's notification service: shows nothing, but keeps the channels, the next id and the list
// of notifications in "notifications.json" in the data folder, the whole file replaced on each change.
// A run started with an opened id answers that listed notification's intent for the whole run, as the
// phone does for the notification the app was opened from.
#include "platform/notifications/NotificationService.h"

#include <filesystem>
#include <vector>

namespace platform {

class LocalNotificationService : public NotificationService {
public:
    struct Entry {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    // `openedFrom`: the id of the listed notification the run was started from (an unknown id gives no
    // intent and one log line).
    explicit LocalNotificationService(std::filesystem::path file = {}, std::optional<int> openedFrom = {});

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    // The ones still to fire, and every repeating one.
    void CancelAllScheduledNotifications() override;
    // The ones whose fire time has passed.
    void CancelAllDisplayedNotifications() override;
    std::optional<NotificationIntent> GetLastNotificationIntent() override { return intent_; }
    void OpenNotificationSettings(const std::string& channelId) override;

    const std::vector<Entry>& Entries() const { return entries_; }
    const std::filesystem::path& File() const { return file_; }

private:
    void Read();
    void Write() const;

    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<Entry> entries_;
    int nextId_ = 1;
    std::optional<NotificationIntent> intent_;
};

} // namespace platform
