#pragma once
// The notification service for tests: keeps what is sent, honours repeats against a fake clock, answers
// the injected launch intent and throws from the calls the test names.
#include "platform/notifications/NotificationService.h"

#include <set>
#include <stdexcept>
#include <vector>

namespace platform {

class ScriptedNotificationService : public NotificationService {
public:
    struct Sent {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    std::vector<NotificationChannel> channels;
    std::vector<Sent> scheduled;
    std::vector<Sent> displayed;
    std::optional<NotificationIntent> launchIntent;
    std::vector<std::string> settingsOpened;
    // Names of the calls that throw: "RegisterChannel", "SendNotification", "Cancel", "Intent".
    std::set<std::string> throwing;
    engine::DateTime now;
    int nextId = 1;

    void RegisterChannel(const NotificationChannel& channel) override {
        Throw("RegisterChannel");
        channels.push_back(channel);
    }
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override {
        Throw("SendNotification");
        scheduled.push_back({nextId, channelId, notification});
        return nextId++;
    }
    void CancelAllScheduledNotifications() override {
        Throw("Cancel");
        scheduled.clear();
    }
    void CancelAllDisplayedNotifications() override {
        Throw("Cancel");
        displayed.clear();
    }
    std::optional<NotificationIntent> GetLastNotificationIntent() override {
        Throw("Intent");
        return launchIntent;
    }
    void OpenNotificationSettings(const std::string& channelId) override {
        settingsOpened.push_back(channelId);
    }

    // Moves the clock on: what fell due is displayed; a repeating one is rescheduled by its interval.
    void Advance(engine::TimeSpan span) {
        now = now + span;
        for (auto it = scheduled.begin(); it != scheduled.end();) {
            if (it->notification.fireTime > now) {
                ++it;
                continue;
            }
            displayed.push_back(*it);
            if (it->notification.repeatInterval && it->notification.repeatInterval->Ticks() > 0) {
                while (!(it->notification.fireTime > now))
                    it->notification.fireTime = it->notification.fireTime + *it->notification.repeatInterval;
                ++it;
            } else {
                it = scheduled.erase(it);
            }
        }
    }

private:
    void Throw(const char* call) const {
        if (throwing.count(call)) throw std::runtime_error(std::string(call) + " failed");
    }
};

} // namespace platform
