#pragma once
// The offer-wall partner on the desktop: the partner's side of the player's account lives in
// "OfferWall.json" in the data folder ({"currency": "...", "balance": N}), so a balance outlives the game
// and is paid once it is spent from there. No placement has content on the desktop yet, so no wall opens.
// Answers come a frame later, from FrameTick.
#include "platform/offerwall/OfferWallService.h"

#include <filesystem>
#include <vector>

namespace platform {

class LocalOfferWallService : public OfferWallService {
public:
    explicit LocalOfferWallService(std::filesystem::path file);
    static std::filesystem::path DefaultFile();

    void SetHandlers(OfferWallHandlers h) override { handlers = std::move(h); }
    void FrameTick() override;

    bool IsConnected() const override { return connected; }
    void SetDebugEnabled(bool) override {}
    void Connect(const std::string& appId) override;

    bool CreatePlacement(const std::string&) override { return true; }
    void RequestContent(const std::string& name) override;
    bool IsContentAvailable(const std::string&) const override { return false; }
    bool IsContentReady(const std::string&) const override { return false; }
    void ShowContent(const std::string&) override {}

    void GetCurrencyBalance() override;
    void SpendCurrency(int amount) override;

    void SetSubjectToGDPR(bool) override {}
    void SetUserConsent(bool) override {}
    void SetUserId(const std::string&) override {}
    void SetUserSegment(int) override {}
    void AddUserTag(const std::string&) override {}
    void RemoveUserTag(const std::string&) override {}
    void ClearUserTags() override {}
    void ActionComplete(const std::string&) override {}

private:
    struct Account {
        std::string currency = "Coins";
        int balance = 0;
    };
    // The partner's side as the file holds it now; a missing or unreadable file is an empty account.
    Account Read() const;
    bool Write(const Account& account) const;

    std::filesystem::path file_;
    OfferWallHandlers handlers;
    bool connected = false;
    std::vector<std::function<void()>> due;
};

} // namespace platform
