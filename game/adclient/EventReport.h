#pragma once
// The ad funnel: each step of an ad request (load, show, click, reward, dismissal, failures) published as
// "analytics_event" on the core library's global bus, with the request's id. Off by default; every
// step returns at once while it is off. Steps run on the thread that raised the placement's event.
#include <any>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

class Placement;

class EventReport {
public:
    // Keys and values in the order they were added.
    using Payload = std::vector<std::pair<std::string, std::any>>;
    static constexpr const char* EventName = "analytics_event";
    static constexpr const char* UnknownNetwork = "UNKNOWN";

    static bool EventLogging() { return eventLogging.load(); }
    static void EventLogging(bool enabled) { eventLogging.store(enabled); }

    static void StartLoad(Placement* placement);
    static void LoadSuccess(Placement* placement, const std::string& network);
    static void LoadFailure(Placement* placement, const std::string& errorMessage);
    static void Show(Placement* placement, const std::string& placementName, const std::string& network,
                     double price);
    static void ShowFailure(Placement* placement, const std::string& network,
                            const std::string& errorMessage);
    static void Click(Placement* placement, const std::string& network);
    static void Dismiss(Placement* placement, const std::string& network);
    static void Reward(Placement* placement, const std::string& network);
    static void RewardedVideosButtonPress(Placement* placement, const std::string& entryPoint);
    static void RewardedVideosRewardAttribution(Placement* placement, const std::string& product,
                                                double amount);
    static void AdOpportunity(Placement* placement, const std::string& entryPoint);
    static void Unfilled(Placement* placement, const std::string& network, const std::string& errorMessage);

    static std::string GetDefaultEventReportingName(int format);
    // The user id, "@", and the milliseconds since 1970 UTC.
    static std::string MakeRequestId();
    // Forgets the networks recorded at impressions (tests).
    static void Reset();

    // Reads a payload entry; null when absent.
    static const std::any* Find(const Payload& payload, const std::string& key);

private:
    static void Submit(Placement* placement, const std::string& step, Payload entries);

    static inline std::atomic<bool> eventLogging{false};
};
