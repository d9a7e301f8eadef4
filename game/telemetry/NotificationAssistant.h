#pragma once
// Collects the local notifications the features want scheduled. Until the notification service lands,
// scheduling the set records what would be scheduled: every provider is asked in registration order and
// each entry with a message and a time after now is kept.
#include "engine/core/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class NotificationAssistant {
public:
    struct ScheduleInfo {
        std::string message;
        engine::DateTime when; // local
        std::string customData;
    };
    using ScheduleDelegate = std::function<std::optional<std::vector<ScheduleInfo>>()>;

    // Appends the provider (no duplicate check; providers are never removed). Returns its place.
    static std::size_t AddScheduleDelegate(ScheduleDelegate provider);
    // Asks every provider and records what would be scheduled on the channel "default".
    static const std::vector<ScheduleInfo>& ScheduleAll(const engine::DateTime& now);
    static const std::vector<ScheduleInfo>& Scheduled() { return scheduled; }
    // Drops the providers and the record (tests and a fresh scene).
    static void Reset();

private:
    static inline std::vector<ScheduleDelegate> providers;
    static inline std::vector<ScheduleInfo> scheduled;
};
