#pragma once
// The offer-wall partner: a connection made with the game's app id, placements by name whose content is
// requested and shown, the player's offer-wall currency balance kept on the partner's side and spent from
// there, and the player's privacy answers. Main thread only.
//
// Every answer comes through the handlers set with SetHandlers, from FrameTick (called once a frame by
// the wrapper), never inside the call that caused it.
//
// LocalOfferWallService keeps the partner's side in "OfferWall.json" in the data folder;
// ScriptedOfferWallService answers as a test scripts it and records every call.
#include "platform/records/ServiceSlot.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct OfferWallHandlers {
    std::function<void()> connectSuccess;
    std::function<void()> connectFailure;
    // Per placement (every handler hears every placement's news).
    std::function<void(const std::string&)> contentReady;
    std::function<void(const std::string&)> requestSuccess;
    std::function<void(const std::string&, const std::string&)> requestFailure; // name, error
    std::function<void(const std::string&)> contentShow;
    std::function<void(const std::string&)> contentDismiss;
    std::function<void(const std::string&)> click;
    // Balance and spend answers: currency name and balance, or an error text.
    std::function<void(const std::string&, int)> balance;
    std::function<void(const std::string&)> balanceError;
    std::function<void(const std::string&, int)> spent;
    std::function<void(const std::string&)> spendError;
    std::function<void(const std::string&, int)> earned; // currency name, amount
};

class OfferWallService {
public:
    virtual ~OfferWallService() = default;

    virtual void SetHandlers(OfferWallHandlers handlers) = 0;
    // Delivers the answers that are due; called once per frame.
    virtual void FrameTick() = 0;

    virtual bool IsConnected() const = 0;
    virtual void SetDebugEnabled(bool enabled) = 0;
    virtual void Connect(const std::string& appId) = 0;

    // False when the partner has no placement of that name.
    virtual bool CreatePlacement(const std::string& name) = 0;
    virtual void RequestContent(const std::string& name) = 0;
    virtual bool IsContentAvailable(const std::string& name) const = 0;
    virtual bool IsContentReady(const std::string& name) const = 0;
    virtual void ShowContent(const std::string& name) = 0;

    virtual void GetCurrencyBalance() = 0;
    virtual void SpendCurrency(int amount) = 0;

    virtual void SetSubjectToGDPR(bool subject) = 0;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserSegment(int segment) = 0;
    virtual void AddUserTag(const std::string& tag) = 0;
    virtual void RemoveUserTag(const std::string& tag) = 0;
    virtual void ClearUserTags() = 0;
    virtual void ActionComplete(const std::string& action) = 0;

    static OfferWallService* Instance() { return ServiceSlot<OfferWallService>::Get(); }
    static void Install(std::unique_ptr<OfferWallService> service) {
        ServiceSlot<OfferWallService>::Set(std::move(service));
    }
};

} // namespace platform
