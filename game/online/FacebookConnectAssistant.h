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
// never overlap. Gifts granted on the server ("giftCoins", "giftTokens") are paid exactly once, and
// only to the device that won them: a fetch that shows a gift saves a claim (the amounts, the texts
// seen and a random id); the next upload claims it at the backend in one compare-and-set (the gift keys
// still hold what was seen -> 0, "giftClaim" = the id), and only a claim that won is paid, with the claim
// dropped in the same flush. A claim whose answer was lost is paid when a fetch shows its id. Claims
// saved by earlier builds were paid at once; the upload takes them off the cloud as before.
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
        GiftClaim() : coins(0), tokens(0), unpaid(false) {}
        std::string id;
        int coins;
        int tokens;
        // Not yet paid: paid once the backend claim wins. False in claims of earlier builds (paid).
        bool unpaid;
        // The gift keys' texts the claim expects the cloud still to hold.
        std::string coinsSeen;
        std::string tokensSeen;
        template <class V> void Fields(V& v) {
            v("id", id);
            v("coins", coins);
            v("tokens", tokens);
            v("unpaid", unpaid);
            v("coinsSeen", coinsSeen);
            v("tokensSeen", tokensSeen);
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

    // After a fetch: pays a claim the record shows won, or opens a claim for the record's gifts.
    void CreditGifts();
    // Pays the won claim and drops it (one flush).
    void PayClaim();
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
    // The backend refused the open claim's compare-and-set: the next fetch settles it.
    bool claimRefused = false;
    bool isFetching = false;
    bool isUploading = false;
};
