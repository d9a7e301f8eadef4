#pragma once
// Between the game and the notification module: registers channels, keeps the providers through which
// features add reminders of their own, and schedules single notifications. Providers are kept by the
// class, so a feature that starts before the manager wakes still registers.
#include "foundation/Singleton.h"

#include "engine/core/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class NotificationAssistant : public Singleton<NotificationAssistant> {
public:
    struct ScheduleInfo {
        std::string message;
        engine::DateTime when; // local
        std::string customData;
    };
    using ScheduleDelegate = std::function<std::optional<std::vector<ScheduleInfo>>()>;
    using ScheduleAction = std::function<void(const engine::DateTime& when, const std::string& message,
                                              const std::string& customData)>;

    // Nearer than this is too late to schedule.
    static constexpr double MinSecondsAhead = 1.0;

    static void RegisterChannel(const std::string& id, const std::string& title,
                                const std::string& description);
    // Appends the provider (no duplicate check; providers are never removed). Returns its place.
    static std::size_t AddScheduleDelegate(ScheduleDelegate provider);
    // Every provider in registration order, every entry of each answer in list order.
    static void ForEachScheduleInfo(const ScheduleAction& action);
    // Nothing when `when` is less than a second ahead or the message is empty. The answer is always
    // empty: the module's id is not passed back.
    static std::optional<int> ScheduleNotification(const engine::DateTime& when, const std::string& title,
                                                   const std::string& message, const std::string& channelId,
                                                   const std::string& customData);
    static std::optional<int> ScheduleNotification(double delayInSeconds, const std::string& title,
                                                   const std::string& message, const std::string& channelId,
                                                   const std::string& customData);
    // Scheduled and shown notifications.
    static void CancelAllScheduled();

    // Whether `when` is far enough ahead of `now` to schedule.
    static bool IsAhead(const engine::DateTime& when, const engine::DateTime& now);

    // Drops the providers (tests and a fresh scene).
    static void Reset() { scheduleDelegates.clear(); }

private:
    static inline std::vector<ScheduleDelegate> scheduleDelegates;
};
