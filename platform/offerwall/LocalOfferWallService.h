#pragma once
// The offer-wall partner on the desktop. The partner's side of the player's account lives in
// "OfferWall.json" in the data folder ({"currency": "...", "balance": N, "placements": [...]}), so a
// balance outlives the game and is paid once it is spent from there.
//
// "offerwall_unit" always has content: shown, it puts the partner's wall over the game (the template
// "Partners/OfferWall", on a canvas of its own that reads its taps itself), listing the sample offers of
// "Partners/OfferWallSample" with their coin amounts in the system's language. "Complete" on an offer
// adds its amount to the balance in the file; the close button is the dismissal. Other placements have
// content only when the file's "placements" lists them, so nothing opens by itself in a normal run.
// Answers come from FrameTick, a frame after the call or the tap that caused them, in the order asked. A
// completed offer or a spend is told only once the file holds it (the write is done off the frame, and
// what was asked after it waits for it): a failed write is told as a failure and changes nothing. A focus
// loss, a pause or the service's end waits for the write on its way and tells it, so the game has it
// before it may go.
#include "platform/offerwall/OfferWallService.h"
#include "platform/overlay/PartnerOverlay.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Player;
}

namespace platform {

class LocalOfferWallService : public OfferWallService {
public:
    static constexpr const char* WallPlacement = "offerwall_unit";
    static constexpr const char* WallTemplate = "Partners/OfferWall";
    static constexpr const char* OfferTemplate = "Partners/OfferRow";
    static constexpr const char* SampleAsset = "OfferWallSample";

    struct Offer {
        int amount = 0;
        std::string text;
    };
    // The wall's texts in the system's language.
    struct Sample {
        std::string title, complete, done;
        std::vector<Offer> offers;
    };
    static Sample LoadSample();

    // The wall's taps are read by a frame hook on this player (the current one when null).
    explicit LocalOfferWallService(std::filesystem::path file, engine::Player* player = nullptr);
    ~LocalOfferWallService() override;
    static std::filesystem::path DefaultFile();

    // The wall while it is up (tests, screenshots).
    engine::GameObject* Wall() const { return wall_.Root(); }

    void SetHandlers(OfferWallHandlers h) override { handlers = std::move(h); }
    void FrameTick() override;

    bool IsConnected() const override { return connected; }
    void SetDebugEnabled(bool) override {}
    void Connect(const std::string& appId) override;

    bool CreatePlacement(const std::string&) override { return true; }
    void RequestContent(const std::string& name) override;
    bool IsContentAvailable(const std::string& name) const override { return ready_.count(name) > 0; }
    bool IsContentReady(const std::string& name) const override { return ready_.count(name) > 0; }
    void ShowContent(const std::string& name) override;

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

    // What the player does on the wall, as the wall's taps do it (tests): complete the offer at that
    // index, close the wall.
    void Complete(std::size_t offer);
    void Close();

private:
    struct Account {
        std::string currency = "Coins";
        int balance = 0;
        std::vector<std::string> placements; // placements with content besides the wall
    };
    // The partner's side as the file holds it now; a missing or unreadable file is an empty account.
    Account Read() const;
    // Hands the account to the file writer; `then` is told whether it reached the disk, from a later
    // FrameTick (or a focus loss, a pause or the service's end, which wait for it), before any other
    // step runs.
    void Record(const Account& account, std::function<void(bool)> then);
    // Tells the write on its way, if any, once it is answered (waiting for it with `wait`); false while
    // it is still to be answered.
    bool FinishWrite(bool wait);
    bool HasContent(const std::string& name) const;
    void OnTaps();

    std::filesystem::path file_;
    OfferWallHandlers handlers;
    bool connected = false;
    std::set<std::string> ready_;
    std::deque<std::function<void()>> due_;
    std::shared_future<bool> writing_;
    std::function<void(bool)> written_;
    engine::Player* player_ = nullptr;
    std::uint64_t focusToken_ = 0, pauseToken_ = 0;

    PartnerOverlay wall_;
    std::string shown_;
    int showing_ = 0; // counts the walls shown, so a late answer leaves a newer wall's rows alone
    Sample sample_;
    std::vector<bool> completed_;
};

} // namespace platform
