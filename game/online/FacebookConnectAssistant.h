#pragma once
// Keeps the cloud record of a player signed in with the social network in step with the device: five
// endless routines, each polling its flag once per frame (backend sign-in, backend sign-out, fetch and
// merge, merge into the record, upload), and the merge itself. Other code never calls the network; it
// sets flags (FacebookConnect::ProgressUpdated after a local change, the focus handler on return).
//
// The merge never loses progress: the further chapter wins, completed and unlocked puzzles are joined,
// bonus and sticker achievements are ORed. After a fetch it is applied to local progress only through
// the progress model's own setters, so every change is saved and logged as if the player had made it.
//
// Two guards keep the cloud sound: nothing is merged into the record or uploaded before the first fetch
// after each backend sign-in (an empty record would overwrite the cloud's), and a fetch and an upload
// never overlap. Gifts granted on the server ("giftCoins", "giftTokens") are paid exactly once: the
// credit and a claim (the amounts and a random id) are saved in one flush, and the next upload takes the
// claim off the values it reads just before it writes, together with "giftClaim" = the id; a fetch that
// shows the id settles the claim, any other pays only what lies above the claim.
#include "online/PlayFabPlayer.h"

#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FacebookConnectAssistant : public Singleton<FacebookConnectAssistant> {
public:
    using ExtraData = PlayFabPlayer::ExtraData;
    // A backend call's outcome: true, false, or none when the service was unavailable.
    using Outcome = std::optional<bool>;

    // Raised after a fetched record was merged into local progress.
    static inline engine::Event<> OnDidSyncProgressEvent;

    // ---- Merge buffers (the last merge's result) ----
    int mergedCurrentChapter = 1;
    std::vector<int> mergedCompletedPuzzles;
    std::vector<int> mergedUnlockedPuzzles;
    ExtraData mergedExtraData;

    // ---- Flags ----
    bool isLoggedIntoPlayFab = false;
    bool needToSyncProgress = false;
    bool needToUpdateCurrentUser = false;
    bool needToSaveCurrentUser = false;
    // A fetch has succeeded since the last backend sign-in.
    bool hasFetchedSinceLogin = false;

    // Gifts paid on this device that the cloud has not yet taken off its values. A save record, so it is
    // written in the same end-of-frame write and flush as the balances it paid.
    struct GiftClaim : GameSaveObject {
        // Set here rather than by member initialisers: clang can't default-construct a nested class
        // with those (as std::optional::emplace does) before the enclosing class is complete.
        GiftClaim() : coins(0), tokens(0) {}
        std::string id;
        int coins;
        int tokens;
        template <class V> void Fields(V& v) {
            v("id", id);
            v("coins", coins);
            v("tokens", tokens);
        }
    };
    std::optional<GiftClaim> giftClaim;
    static constexpr const char* GiftClaimSaveKey = "CloudGiftClaim";
    static constexpr const char* GiftClaimKey = "giftClaim";

    // Signed in with the social network and the backend, with a record.
    static bool canDoPlayFabOps();
    static void NeedToSyncProgress();
    static void NeedToUpdateCurrentUser();
    static void NeedToSaveCurrentUser();

    void Awake() override;
    void Start() override;

    // ---- Merge ----
    // Fills the outputs from the record and local progress; false without a record. Seeds missing keys.
    bool Merge(int& chapter, std::vector<int>& completed, std::vector<int>& unlocked, ExtraData& extraData);
    static void MergeExtraData(const ExtraData& cloud, const ExtraData& local, ExtraData& merged);
    // Merge, write into the record and apply to local progress; false without a record.
    bool SyncProgress();
    void SyncProgressShardplay(const ExtraData& merged);

    // ---- Backend calls ----
    engine::Routine LoginFacebookUser(std::string token, std::function<void(Outcome)> done);
    engine::Routine FetchCurrentPlayer(std::function<void(Outcome)> done);
    engine::Routine SaveCurrentPlayer(std::function<void(Outcome)> done);

    // ---- Routines ----
    engine::Routine StartCR();
    engine::Routine PlayFabLoginCR();
    engine::Routine PlayFabLogoutCR();
    engine::Routine SyncProgressCR();
    engine::Routine UpdateCurrentUserCR();
    engine::Routine SaveCurrentUserCR();

    // Pays the record's gifts (above any open claim) and settles a claim the record shows.
    void CreditGifts();
    // The "info" text of an upload.
    static std::string InfoText();
    // Whether a fetched record may be applied now: the home screen shows with no popup open. Scene
    // tests without a home screen put their own answer here.
    static inline std::function<bool()> readyToApply;
    static bool ReadyToApply();

private:
    void StoreMerged(PlayFabPlayer& player);
    void SaveClaim();
    std::shared_ptr<GiftClaim> claimRecord;
    bool isFetching = false;
    bool isUploading = false;
};
