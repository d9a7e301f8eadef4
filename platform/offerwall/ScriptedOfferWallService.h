#pragma once
// The offer-wall partner for tests: connects or fails as told, gets each placement ready after a number of
// frames (or reports no content, a failed request, or has no such placement), dismisses a shown placement
// only on the test's command, and keeps a balance that answers and spends after their own delays, or
// fails. Every call is logged as text ("Connect", "RequestContent offerwall_unit", "SpendCurrency 100").
#include "platform/offerwall/OfferWallService.h"

#include <map>
#include <set>
#include <vector>

namespace platform {

class ScriptedOfferWallService : public OfferWallService {
public:
    struct PlacementScript {
        bool exists = true;        // false: no placement object can be made
        int readyAfterFrames = 1;  // frames from the request to content ready
        bool noContent = false;    // the request succeeds without content
        bool requestFails = false; // the request fails
    };

    bool connectSucceeds = true;
    int connectFrames = 1;
    std::map<std::string, PlacementScript> scripts; // a name without a script uses the defaults
    std::string currencyName = "Gems";
    int balance = 0;
    int balanceFrames = 1;
    bool balanceFails = false;
    int spendFrames = 1;
    bool spendFails = false;
    std::vector<std::string> log;
    std::set<std::string> showing;

    void SetHandlers(OfferWallHandlers h) override { handlers = std::move(h); }
    void FrameTick() override;

    bool IsConnected() const override { return connected; }
    void SetDebugEnabled(bool enabled) override { Log("SetDebugEnabled", enabled ? "true" : "false"); }
    void Connect(const std::string& appId) override;

    bool CreatePlacement(const std::string& name) override;
    void RequestContent(const std::string& name) override;
    bool IsContentAvailable(const std::string& name) const override { return available.count(name) > 0; }
    bool IsContentReady(const std::string& name) const override { return ready.count(name) > 0; }
    void ShowContent(const std::string& name) override;

    void GetCurrencyBalance() override;
    void SpendCurrency(int amount) override;

    void SetSubjectToGDPR(bool subject) override { Log("SetSubjectToGDPR", subject ? "true" : "false"); }
    void SetUserConsent(bool consent) override { Log("SetUserConsent", consent ? "true" : "false"); }
    void SetUserId(const std::string& id) override { Log("SetUserId", id); }
    void SetUserSegment(int segment) override { Log("SetUserSegment", std::to_string(segment)); }
    void AddUserTag(const std::string& tag) override { Log("AddUserTag", tag); }
    void RemoveUserTag(const std::string& tag) override { Log("RemoveUserTag", tag); }
    void ClearUserTags() override { Log("ClearUserTags", ""); }
    void ActionComplete(const std::string& action) override { Log("ActionComplete", action); }

    // The test's commands: the player closes a shown placement; the player earns currency on the wall.
    void Dismiss(const std::string& name);
    void Earn(int amount);
    // Runs FrameTick n times (for tests without a frame hook).
    void Step(int n = 1);
    int Count(const std::string& entry) const;

private:
    struct Due {
        int frames;
        std::function<void()> deliver;
    };
    void Later(int frames, std::function<void()> deliver);
    void Log(const std::string& call, const std::string& argument);

    OfferWallHandlers handlers;
    bool connected = false;
    std::set<std::string> created, available, ready;
    std::vector<Due> due;
};

} // namespace platform
