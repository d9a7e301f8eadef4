/*
 * Keeps a signed-in player's local progress and the PlayFab record in agreement, and pays out
 * gifts held in that record. StartCR starts five endless loops that talk through flags: a login
 * asks for a fetch, the fetch leads to gift claims and a merge into local progress, and the merge
 * asks for an upload. A local progress change takes a shorter path, a merge and an upload without
 * a fetch. Uploads wait until a fetch has succeeded since login, so an unread record isn't
 * overwritten. Backend outcomes are three-way: true for success, false for failure, empty when the
 * service is unavailable.
 */
#include "online/FacebookConnectAssistant.h"

#include "economy/Currency.h"
#include "economy/StickerCollection.h"
#include "foundation/device/App.h"
#include "foundation/helpers/DateTimeExtensions.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "online/FacebookAssistant.h"
#include "online/FacebookConnect.h"
#include "online/PlayFabAssistant.h"
#include "puzzle/BonusPuzzles.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIScreens.h"
#include "telemetry/FrbsCrashlytics.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopup.h"
#include "ui/UIRewardAmountSpawner.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <memory>
#include <random>

namespace {

using ExtraData = PlayFabPlayer::ExtraData;

// `first` then `second`, each number once, ascending.
std::vector<int> Join(const std::vector<int>& first, const std::vector<int>& second) {
    std::vector<int> out;
    out.reserve(first.size() + second.size());
    out.insert(out.end(), first.begin(), first.end());
    out.insert(out.end(), second.begin(), second.end());
    // Sorting comes first because std::unique drops only neighbouring repeats: {3, 1} and {3, 2}
    // become {1, 2, 3, 3}, then {1, 2, 3}.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The list must be ascending. The merged completed lists qualify, as they are filtered in order
// from Join's result.
bool Contains(const std::vector<int>& sorted, int n) {
    return std::binary_search(sorted.begin(), sorted.end(), n);
}

Bits Or(const Bits& a, const Bits& b) {
    Bits out;
    // Sized to the longer list, with missing words as zeros, so neither side loses bits when the
    // lengths differ.
    out.list.resize(std::max(a.list.size(), b.list.size()), 0u);
    for (std::size_t i = 0; i < a.list.size(); ++i)
        out.list[i] |= a.list[i];
    for (std::size_t i = 0; i < b.list.size(); ++i)
        out.list[i] |= b.list[i];
    return out;
}

// Gives 0 when there is no map. SyncProgress takes 0 as no chapter and applies no puzzle that has
// it.
int ClassicChapterOf(int puzzle) {
    Map* map = Map::Find();
    return map ? map->GetChapterNumberForPuzzleNumber(puzzle) : 0;
}

int ClassicChapterCount() {
    Map* map = Map::Find();
    return map ? map->GetChapterCount() : 0;
}

int ShardplayChapterOf(int puzzle) {
    return Map2::GetChapterNumberForPuzzleNumber(puzzle).value_or(0);
}

// Bonus puzzles the catalogue holds: bits of the record beyond it stay in the record, never applied.
bool IsKnownBonusPuzzle(int number) {
    Puzzles* puzzles = Puzzles::Find();
    return puzzles && puzzles->FindBonusPuzzleWithNumber(number) != nullptr;
}

// The chapter bound no map reaches, as the saved progress's.
constexpr int MaxCloudChapter = 1000;

// Sixteen hex digits of four random bits each make 64 bits. Ids must not repeat, because finding
// an equal id in the cloud is taken as proof that this claim landed.
std::string NewClaimId() {
    std::random_device device;
    static const char digits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 16; ++i)
        id += digits[device() & 15];
    return id;
}

// Callbacks that put a backend call's three-way outcome into a shared slot. Named locals, never
// temporaries in a co_await (this compiler destroys such a temporary twice).
PlayFabAssistant::OnDone<bool> SuccessInto(std::shared_ptr<std::optional<bool>> slot) {
    // The delivered value is ignored: being called at all counts as success. The conditional claim
    // write needs its own callback, because there the value matters.
    return [slot](const bool&) { *slot = true; };
}

PlayFabAssistant::OnError FailureInto(std::shared_ptr<std::optional<bool>> slot) {
    return [slot](const PlayFabAssistant::Error& e) {
        *slot = false;
        // An empty slot means no verdict. The loops then wait longer and, in fetches and uploads,
        // keep the backend login, which a plain false makes them drop.
        if (e.error == platform::GameBackendErrorCode::ServiceUnavailable) slot->reset();
    };
}

void Breadcrumb(const std::string& text) {
    Common::FrbsCrashlytics::LogMessage(text);
}

} // namespace

// ---- Flags and gate ----

bool FacebookConnectAssistant::canDoPlayFabOps() {
    // Both instances are tested first because the next line uses them. The gate needs the Facebook
    // login as well as the backend's, so it closes as soon as Facebook signs out, even before
    // PlayFabLogoutCR clears the player.
    if (!InstanceExists() || !FacebookConnect::InstanceExists()) return false;
    return FacebookConnect::Instance()->initialised && FacebookAssistant::IsInitialized() &&
           FacebookAssistant::IsLoggedIn() && Instance()->isLoggedIntoPlayFab &&
           PlayFabPlayer::CurrentPlayer();
}

// The three requests here only raise a flag. Repeated calls before the loop gets to it are served
// by one round, and without an instance the request is dropped.
void FacebookConnectAssistant::NeedToSyncProgress() {
    if (InstanceExists()) Instance()->needToSyncProgress = true;
}

void FacebookConnectAssistant::NeedToUpdateCurrentUser() {
    if (InstanceExists()) Instance()->needToUpdateCurrentUser = true;
}

void FacebookConnectAssistant::NeedToSaveCurrentUser() {
    if (InstanceExists()) Instance()->needToSaveCurrentUser = true;
}

void FacebookConnectAssistant::Awake() {
    Singleton::Awake();
    isLoggedIntoPlayFab = false;
}

void FacebookConnectAssistant::Start() {
    Singleton::Start();
    giftClaim.reset();
    if (GameSave* store = GameSave::Find()) {
        // claimRecord is the saved object and giftClaim the working copy that the code changes. A
        // claim left by an earlier run is loaded before the loops start, so CreditGifts settles it
        // before making another.
        claimRecord = GameSaveExtensions::PrepareObject<GiftClaim>(store, GiftClaimSaveKey, true);
        // A claim without an id is no claim (nothing is owed to the cloud).
        if (!claimRecord->id.empty()) giftClaim = *claimRecord;
    } else {
        engine::Debug::LogError(
            "[FacebookConnectAssistant] No save store: gifts paid are claimed for this run only");
    }
    StartCoroutine(StartCR());
}

void FacebookConnectAssistant::SaveClaim() {
    if (!claimRecord) return;
    // With no claim open a default GiftClaim is stored, which Start takes as no claim because it
    // has no id. The cast assigns just the GiftClaim part of the saved object.
    static_cast<GiftClaim&>(*claimRecord) = giftClaim.value_or(GiftClaim{});
    GameSaveObjectExtensions::Save(claimRecord, true);
}

// ---- Merge ----

bool FacebookConnectAssistant::Merge(int& chapter, std::vector<int>& completed, std::vector<int>& unlocked,
                                     ExtraData& extraData) {
    // Works out the union of cloud and device without changing the device's progress; the cloud
    // record is only given its missing keys. Puzzles of the highest chapter alone are kept,
    // because lower chapters count as done. With the cloud at chapter 3 and the device at 2,
    // chapter becomes 3, the device's chapter 2 puzzles drop out, and SyncProgress later completes
    // chapters 1 and 2. On false the outputs hold no merge.
    chapter = 1;
    completed.clear();
    unlocked.clear();
    PlayFabPlayer* player = PlayFabPlayer::CurrentPlayer();
    if (!player) return false;

    // Seeds (a key that did not read counts as absent).
    if (!player->ContainsKey(PlayFabPlayer::CurrentChapterKey))
        player->Set(PlayFabPlayer::CurrentChapterKey, 1);
    if (!player->ContainsKey(PlayFabPlayer::CompletedPuzzlesKey))
        player->Set(PlayFabPlayer::CompletedPuzzlesKey, std::vector<int>{});
    if (!player->ContainsKey(PlayFabPlayer::UnlockedPuzzlesKey))
        player->Set(PlayFabPlayer::UnlockedPuzzlesKey, std::vector<int>{});
    if (!player->ContainsKey(PlayFabPlayer::ExtraDataKey))
        player->Set(PlayFabPlayer::ExtraDataKey, ExtraData{});

    Progress* progress = Progress::Instance();
    if (!progress) return false;
    int cloudChapter = player->Get<int>(PlayFabPlayer::CurrentChapterKey);
    // A chapter beyond the map is a newer map's (every chapter here is done), but one no map can have
    // is a broken or hostile record: the device's chapter wins, so it can't finish every chapter and
    // sweep the completions away.
    if (cloudChapter < 1 || cloudChapter > MaxCloudChapter) {
        engine::Debug::LogWarning(engine::Format(
            "[FacebookConnectAssistant] Ignoring the cloud's chapter {0}: no map has it", cloudChapter));
        // As the lowest chapter, 1 can't win the maximum below against a device further on: a
        // cloud value of 1001 leaves a device at chapter 7 on 7.
        cloudChapter = 1;
    }
    const auto cloudCompleted = player->Get<std::vector<int>>(PlayFabPlayer::CompletedPuzzlesKey);
    const auto cloudUnlocked = player->Get<std::vector<int>>(PlayFabPlayer::UnlockedPuzzlesKey);
    const ExtraData cloudExtra = player->Get<ExtraData>(PlayFabPlayer::ExtraDataKey);

    chapter = std::max(cloudChapter, progress->GetCurrentChapter());
    // Past the last chapter this map can't tell which puzzles belong, so the cloud's lists pass
    // through unfiltered. That keeps a newer map's puzzles in the record when it is stored back.
    if (chapter > ClassicChapterCount()) {
        completed = cloudCompleted;
        unlocked = cloudUnlocked;
    } else {
        std::vector<int> local;
        progress->GetAllCompletedPuzzles(local);
        for (int n : Join(local, cloudCompleted))
            if (ClassicChapterOf(n) == chapter) completed.push_back(n);
        // Runs after completed is filled, because a puzzle unlocked on one side and completed on
        // the other must end up only as completed.
        progress->GetUnlockedPuzzles(local);
        for (int n : Join(local, cloudUnlocked))
            if (ClassicChapterOf(n) == chapter && !Contains(completed, n)) unlocked.push_back(n);
    }

    // A system that isn't present leaves its part of localExtra at the default, and the union then
    // keeps what the cloud has.
    ExtraData localExtra;
    progress->GetCompletedBonusPuzzles(localExtra.bonusPuzzles.completed);
    progress->GetUnlockedBonusPuzzles(localExtra.bonusPuzzles.unlocked);
    if (BonusPuzzles::InstanceExists())
        BonusPuzzles::Instance()->GetFoundBonusPuzzles(localExtra.bonusPuzzles.found);
    if (StickerCollection::InstanceExists())
        StickerCollection::Instance()->GetStickerGroupRewardsReceived(localExtra.stickerGroupRewardsReceived);
    localExtra.shardplay.open = progress->IsSHOpen();
    localExtra.shardplay.currentChapter = progress->GetCurrentChapterSH();
    progress->GetUnlockedPuzzlesSH(localExtra.shardplay.unlockedPuzzles);
    progress->GetCompletedPuzzlesSH(localExtra.shardplay.completedPuzzles);

    MergeExtraData(cloudExtra, localExtra, extraData);
    return true;
}

void FacebookConnectAssistant::MergeExtraData(const ExtraData& cloud, const ExtraData& local,
                                              ExtraData& merged) {
    auto& bonus = merged.bonusPuzzles;
    bonus.completed = Or(cloud.bonusPuzzles.completed, local.bonusPuzzles.completed);
    // merged can be the member left from an earlier merge, so its lists are emptied before they
    // are filled.
    bonus.unlocked.clear();
    // Bit b stands for bonus puzzle 5000 + b, so 5012 is bit 12. An unlocked puzzle is dropped
    // once its completed bit is set. The range tests come first, so GetBit is asked only about 1
    // to MaxBit; numbers outside that range stay in the list untested.
    for (int n : Join(local.bonusPuzzles.unlocked, cloud.bonusPuzzles.unlocked))
        if (n <= 5000 || n - 5000 > Bits::MaxBit || !bonus.completed.GetBit(n - 5000))
            bonus.unlocked.push_back(n);
    // A completed or unlocked puzzle must also count as found, even if neither side's found bits
    // say so; the loop below adds the unlocked ones.
    bonus.found = Or(Or(cloud.bonusPuzzles.found, local.bonusPuzzles.found), bonus.completed);
    for (int n : bonus.unlocked)
        if (n > 5000 && n - 5000 <= Bits::MaxBit) bonus.found.SetBit(n - 5000);

    merged.stickerGroupRewardsReceived =
        Join(local.stickerGroupRewardsReceived, cloud.stickerGroupRewardsReceived);

    auto& sh = merged.shardplay;
    sh.open = cloud.shardplay.open || local.shardplay.open;
    sh.currentChapter = std::max(cloud.shardplay.currentChapter, local.shardplay.currentChapter);
    // Same rule as for the classic chapters: past the last one known here, the cloud's lists are
    // kept as they came.
    if (sh.currentChapter > Map2::GetChapterCount()) {
        sh.completedPuzzles = cloud.shardplay.completedPuzzles;
        sh.unlockedPuzzles = cloud.shardplay.unlockedPuzzles;
        return;
    }
    sh.completedPuzzles.clear();
    for (int n : Join(local.shardplay.completedPuzzles, cloud.shardplay.completedPuzzles))
        if (ShardplayChapterOf(n) == sh.currentChapter) sh.completedPuzzles.push_back(n);
    // Built second, because the filter looks each puzzle up in the finished completed list.
    sh.unlockedPuzzles.clear();
    for (int n : Join(local.shardplay.unlockedPuzzles, cloud.shardplay.unlockedPuzzles))
        if (ShardplayChapterOf(n) == sh.currentChapter && !Contains(sh.completedPuzzles, n))
            sh.unlockedPuzzles.push_back(n);
}

// Fills the player object from the last merge. Sending it is a separate step, so callers raise
// needToSaveCurrentUser afterwards.
void FacebookConnectAssistant::StoreMerged(PlayFabPlayer& player) {
    player.Set(PlayFabPlayer::CurrentChapterKey, mergedCurrentChapter);
    player.Set(PlayFabPlayer::CompletedPuzzlesKey, mergedCompletedPuzzles);
    player.Set(PlayFabPlayer::UnlockedPuzzlesKey, mergedUnlockedPuzzles);
    player.Set(PlayFabPlayer::ExtraDataKey, mergedExtraData);
}

// Brings both sides to the merged state: first the player object through StoreMerged, then the
// device, where checks skip whatever is already set. Without a player or Progress it returns false
// and the device stays as it was.
bool FacebookConnectAssistant::SyncProgress() {
    PlayFabPlayer* player = PlayFabPlayer::CurrentPlayer();
    if (!player ||
        !Merge(mergedCurrentChapter, mergedCompletedPuzzles, mergedUnlockedPuzzles, mergedExtraData))
        return false;
    StoreMerged(*player);
    // Not tested for null: Merge has just returned true, which it does only with a Progress.
    Progress* progress = Progress::Instance();

    const int chapterCount = ClassicChapterCount();
    // Chapters go first, because the current chapter read after this loop decides which puzzles
    // apply. A merged chapter of 4 completes whichever of chapters 1 to 3 are still open. The
    // second bound stops at this map's end when the cloud comes from a longer one.
    for (int n = 1; n < mergedCurrentChapter && n <= chapterCount; ++n)
        if (!progress->IsCompletedChapter(n)) progress->SetCompletedChapter(n);
    // Read back from the device rather than taken from the merge, as a merged chapter can lie
    // beyond this map.
    const int current = progress->GetCurrentChapter();
    for (int n : mergedCompletedPuzzles) {
        int c = ClassicChapterOf(n);
        if (c != 0 && c == current && !progress->IsCompletedPuzzle(n)) progress->SetCompletedPuzzle(n);
    }
    for (int n : mergedUnlockedPuzzles) {
        int c = ClassicChapterOf(n);
        if (c != 0 && c == current && !progress->IsUnlockedPuzzle(n)) progress->SetUnlockedPuzzle(n);
    }

    const auto& bonus = mergedExtraData.bonusPuzzles;
    bonus.completed.ForAllSetBits([&](int bit) {
        int n = 5000 + bit;
        if (IsKnownBonusPuzzle(n) && !progress->IsCompletedPuzzle(n)) progress->SetCompletedPuzzle(n);
    });
    for (int n : bonus.unlocked)
        if (IsKnownBonusPuzzle(n) && !progress->IsUnlockedPuzzle(n)) progress->SetUnlockedPuzzle(n);
    progress->TidyUpBonusPuzzles();
    if (BonusPuzzles::InstanceExists()) {
        Bits found;
        bonus.found.ForAllSetBits([&](int bit) {
            if (IsKnownBonusPuzzle(5000 + bit)) found.SetBit(bit);
        });
        BonusPuzzles::Instance()->UpdatePuzzlesFound(found);
        BonusPuzzles::Instance()->UpdateSlots();
    }

    if (StickerCollection::InstanceExists()) {
        StickerCollection* album = StickerCollection::Instance();
        // Ids with no sticker group here are skipped but stay in the merged list, so the next
        // upload still carries them.
        for (int id : mergedExtraData.stickerGroupRewardsReceived)
            if (const auto* group = album->FindStickerGroup(id);
                group && !album->WasStickerGroupRewardReceived(*group))
                album->SetStickerGroupRewardReceived(*group);
    }

    SyncProgressShardplay(mergedExtraData);
    return true;
}

// Follows the order of the classic part: open the mode, complete the earlier chapters, then set
// the puzzles of the chapter that is current after that. Puzzles the map doesn't know come out as
// chapter 0.
void FacebookConnectAssistant::SyncProgressShardplay(const ExtraData& merged) {
    Progress* progress = Progress::Instance();
    if (!progress) return;
    const auto& sh = merged.shardplay;
    if (sh.open && !progress->IsSHOpen()) progress->SetSHOpen();
    for (int n = 1; n < sh.currentChapter && n <= Map2::GetChapterCount(); ++n)
        if (!progress->IsCompletedChapterSH(n)) progress->SetCompletedChapterSH(n);
    const int current = progress->GetCurrentChapterSH();
    for (int n : sh.completedPuzzles)
        if (ShardplayChapterOf(n) == current && !progress->IsCompletedPuzzleSH(n))
            progress->SetCompletedPuzzleSH(n);
    for (int n : sh.unlockedPuzzles)
        if (ShardplayChapterOf(n) == current && !progress->IsUnlockedPuzzleSH(n))
            progress->SetUnlockedPuzzleSH(n);
}

// ---- Gifts ----

void FacebookConnectAssistant::CreditGifts() {
    // Runs after a successful fetch and carries a claim from one step to the next. A new gift
    // becomes an unpaid claim, saved and flagged for upload; SaveCurrentPlayer then tries to win
    // it and PayClaim pays it. At most one claim is open at a time, so an old one is settled or
    // dropped before a new one is made.
    PlayFabPlayer* player = PlayFabPlayer::CurrentPlayer();
    if (!player) return;
    // The claim has landed when the fetched record carries its id. Another device's id doesn't
    // match and so proves nothing about this claim.
    const bool landed = giftClaim && player->ContainsKey(GiftClaimKey) &&
                        player->Get<std::string>(GiftClaimKey) == giftClaim->id;
    if (giftClaim && landed) {
        // The cloud shows the claim: an earlier build's paid claim is settled, an unpaid one was won
        // though its answer was lost.
        if (giftClaim->unpaid) return PayClaim();
        giftClaim.reset();
        SaveClaim();
        return;
    }
    // An open claim is settled by the next upload, however long that takes; nothing new is claimed
    // meanwhile. One the backend refused and the cloud doesn't show was lost: it is dropped.
    if (giftClaim && giftClaim->unpaid && claimRefused) {
        giftClaim.reset();
        SaveClaim();
    }
    // Cleared before a new claim can be made below, so an old refusal can't be held against it.
    claimRefused = false;
    if (giftClaim) {
        needToSaveCurrentUser = true;
        return;
    }
    auto gift = [&](const char* key, std::string& seen) {
        // Only a gift this fetch showed, by the text it came as: the claim must find the cloud unchanged.
        if (!player->stringDic || !player->ContainsKey(key)) return 0;
        auto text = player->stringDic->find(key);
        if (text == player->stringDic->end()) return 0;
        const int amount = player->Get<int>(key);
        // The typed amount must match the fetched text: "50" with 50 passes. Text that doesn't
        // parse gives an empty result, which also counts as a mismatch, and no claim is made for
        // that gift.
        if (amount <= 0 || PlayFabPlayer::ParseInt(text->second) != amount) return 0;
        seen = text->second;
        if (amount > Currency::MaxGrant)
            engine::Debug::LogWarning(
                engine::Format("[FacebookConnectAssistant] A cloud gift of {0} {1} is capped at {2}", amount,
                               key, Currency::MaxGrant));
        // A capped gift is still claimed whole: the claim sets the cloud's key to 0, so the part
        // above the cap is not paid later.
        return std::min(amount, Currency::MaxGrant);
    };
    GiftClaim claim;
    claim.coins = gift(PlayFabPlayer::GiftCoinsKey, claim.coinsSeen);
    claim.tokens = gift(PlayFabPlayer::GiftTokensKey, claim.tokensSeen);
    if (claim.coins <= 0 && claim.tokens <= 0) return;
    // One id covers both kinds of gift, so coins and tokens are won or lost together.
    claim.id = NewClaimId();
    claim.unpaid = true;
    giftClaim = claim;
    // Saved before the backend hears of it, so a claim that wins is paid even across a kill.
    SaveClaim();
    needToSaveCurrentUser = true;
}

void FacebookConnectAssistant::PayClaim() {
    // A claim is paid once: the first call clears it and a repeat ends here. It is reached when
    // the backend accepts the claim, or when a fetch shows that an unanswered try had landed.
    if (!giftClaim) return;
    // Copied out because the claim is reset before anything is credited.
    const int coins = giftClaim->coins;
    const int tokens = giftClaim->tokens;
    const std::string id = giftClaim->id;
    // The claim's end and the balances are marked in the same frame: the save store writes and flushes
    // them together at its end.
    giftClaim.reset();
    SaveClaim();
    Currency* currency = Currency::Find();
    if (currency && coins > 0) currency->IncreaseBy(CurrencyType::Coins, coins);
    if (currency && tokens > 0) currency->IncreaseBy(CurrencyType::Tokens, tokens);
    if (UIRewardAmountSpawner::InstanceExists()) {
        if (coins > 0) StartCoroutine(UIRewardAmountSpawner::Spawn(0, CurrencyType::Coins, coins));
        if (tokens > 0) StartCoroutine(UIRewardAmountSpawner::Spawn(0, CurrencyType::Tokens, tokens));
    }
    // The cloud already holds these zeros and the id, so the player object is brought level with
    // it and no longer shows the paid amounts.
    if (PlayFabPlayer* player = PlayFabPlayer::CurrentPlayer()) {
        if (coins > 0) player->Set(PlayFabPlayer::GiftCoinsKey, 0);
        if (tokens > 0) player->Set(PlayFabPlayer::GiftTokensKey, 0);
        player->Set(GiftClaimKey, id);
    }
}

// ---- Backend calls ----

engine::Routine FacebookConnectAssistant::LoginFacebookUser(std::string token,
                                                            std::function<void(Outcome)> done) {
    co_await engine::NextFrame();
    // Shared with the callbacks, which fill it while this coroutine waits. It starts as false, so
    // a missing backend counts as a failure.
    auto outcome = std::make_shared<Outcome>(false);
    if (PlayFabAssistant* backend = PlayFabAssistant::Find()) {
        PlayFabAssistant::OnDone<PlayFabAssistant::LoginResult> signedIn =
            [outcome](const PlayFabAssistant::LoginResult&) { *outcome = true; };
        PlayFabAssistant::OnError failed = FailureInto(outcome);
        co_await backend->LoginWithFacebook(std::move(token), std::move(signedIn), std::move(failed));
    }
    if (done) done(*outcome);
}

engine::Routine FacebookConnectAssistant::FetchCurrentPlayer(std::function<void(Outcome)> done) {
    co_await engine::NextFrame();
    auto outcome = std::make_shared<Outcome>(false);
    auto data = std::make_shared<PlayFabAssistant::Data>();
    // Up for the whole request, so SaveCurrentUserCR starts no upload while the record is being
    // read.
    isFetching = true;
    if (PlayFabAssistant* backend = PlayFabAssistant::Find()) {
        PlayFabAssistant::OnDone<bool> read = SuccessInto(outcome);
        PlayFabAssistant::OnError failed = FailureInto(outcome);
        co_await backend->GetUserData(std::nullopt, data, std::move(read), std::move(failed));
    }
    isFetching = false;
    if (*outcome == true) {
        data->erase("saved");
        // Looked up after the wait, because a sign-out can clear the player meanwhile. The answer
        // is then dropped, and uploads stay blocked.
        if (PlayFabPlayer* player = PlayFabPlayer::CurrentPlayer()) {
            player->SetData(*data);
            hasFetchedSinceLogin = true;
        }
    }
    if (done) done(*outcome);
}

engine::Routine FacebookConnectAssistant::SaveCurrentPlayer(std::function<void(Outcome)> done) {
    // Works in up to two steps: first the open claim, if there is one, then the rest of the
    // record. An unpaid claim is a conditional write; a paid one is subtracted from the cloud's
    // present amounts. If the first step gets no usable answer the second is not sent, and the
    // caller sees that step's outcome and retries.
    co_await engine::NextFrame();
    auto outcome = std::make_shared<Outcome>(false);
    PlayFabAssistant* backend = PlayFabAssistant::Find();
    PlayFabPlayer* player = PlayFabPlayer::CurrentPlayer();
    if (!backend || !player) {
        if (done) done(*outcome);
        co_return;
    }
    // Holds off SyncProgressCR's next fetch. It is raised after the early return above, so that
    // exit can't leave it set.
    isUploading = true;
    // A copy, so the keys erased below leave only this upload and stay on the player.
    PlayFabAssistant::Data data = player->GetData();
    for (const char* key : {"saved", "platform", "version", "build", "device"})
        data.erase(key);
    // Gift keys belong to the server: the client writes them only to take a claim off them.
    data.erase(PlayFabPlayer::GiftCoinsKey);
    data.erase(PlayFabPlayer::GiftTokensKey);
    data.erase(GiftClaimKey);
    bool failedToRead = false;
    if (giftClaim && giftClaim->unpaid) {
        // The claim: the gift keys still hold what the fetch saw -> 0, and the id, all or nothing.
        PlayFabAssistant::Data expected, claim;
        // For a fetched coins text of "50", expected holds "50" and claim holds "0". A kind of
        // gift this claim doesn't include is not compared, so a change to it can't make the write
        // fail.
        if (giftClaim->coins > 0) {
            expected[PlayFabPlayer::GiftCoinsKey] = giftClaim->coinsSeen;
            claim[PlayFabPlayer::GiftCoinsKey] = "0";
        }
        if (giftClaim->tokens > 0) {
            expected[PlayFabPlayer::GiftTokensKey] = giftClaim->tokensSeen;
            claim[PlayFabPlayer::GiftTokensKey] = "0";
        }
        // Written together with the zeros, so finding the id in a later fetch proves that the
        // zeros landed too.
        claim[GiftClaimKey] = giftClaim->id;
        auto answer = std::make_shared<Outcome>(false);
        // answer tells whether the backend replied and won whether the condition held. A reply
        // that nothing was written is a valid answer, not an error.
        auto won = std::make_shared<bool>(false);
        PlayFabAssistant::OnDone<bool> claimed = [answer, won](const bool& written) {
            *answer = true;
            *won = written;
        };
        PlayFabAssistant::OnError claimFailed = FailureInto(answer);
        co_await backend->SetUserDataIf(std::move(expected), std::move(claim), std::move(claimed),
                                        std::move(claimFailed));
        if (*answer != true) {
            // Unanswered: the claim stays; a fetch that shows its id pays it, the next upload retries.
            *outcome = *answer;
            failedToRead = true;
        } else if (*won) {
            // data was copied earlier, so the keys PayClaim sets on the player don't enter the
            // write below.
            PayClaim();
        } else {
            // Another device claimed it first, the gift changed, or an earlier try of this claim landed
            // unanswered: the next fetch tells which, and pays or claims anew.
            claimRefused = true;
            needToSyncProgress = true;
        }
    } else if (giftClaim) {
        // This claim is paid on the device but still has to come off the cloud. The gift keys are
        // read again so the subtraction starts from the present amounts rather than those of the
        // last fetch.
        auto fresh = std::make_shared<PlayFabAssistant::Data>();
        auto read = std::make_shared<Outcome>(false);
        std::vector<std::string> giftKeys;
        giftKeys.push_back(PlayFabPlayer::GiftCoinsKey);
        giftKeys.push_back(PlayFabPlayer::GiftTokensKey);
        giftKeys.push_back(GiftClaimKey);
        PlayFabAssistant::OnDone<bool> readDone = SuccessInto(read);
        PlayFabAssistant::OnError readFailed = FailureInto(read);
        co_await backend->GetUserData(std::move(giftKeys), fresh, std::move(readDone), std::move(readFailed));
        if (*read != true) {
            *outcome = *read;
            failedToRead = true;
        } else if (giftClaim) {
            auto it = fresh->find(GiftClaimKey);
            if (it != fresh->end() && it->second == giftClaim->id) {
                // An earlier write landed though its answer was lost.
                giftClaim.reset();
                SaveClaim();
            } else {
                // Takes off only what was claimed, so a gift added since survives: 80 now with 50
                // claimed leaves 30. The result stops at 0, and a missing or unreadable value
                // counts as 0.
                auto less = [&](const char* key, int claimed) {
                    if (claimed <= 0) return;
                    auto value = fresh->find(key);
                    int now = value == fresh->end() ? 0 : PlayFabPlayer::ParseInt(value->second).value_or(0);
                    data[key] = std::to_string(std::max(0, now - claimed));
                };
                less(PlayFabPlayer::GiftCoinsKey, giftClaim->coins);
                less(PlayFabPlayer::GiftTokensKey, giftClaim->tokens);
                // Sent in the same write as the reduced amounts, so a later read that shows the id
                // keeps the subtraction from being done twice.
                data[GiftClaimKey] = giftClaim->id;
            }
        }
    }
    if (!failedToRead) {
        // The id was erased from data above, so it is present only if a paid claim has just been
        // subtracted. A claim won by the conditional write doesn't count here.
        const bool settling = data.count(GiftClaimKey) > 0;
        std::vector<std::string> removed;
        for (const char* key : {"platform", "version", "build", "device"})
            removed.push_back(key);
        PlayFabAssistant::OnDone<bool> written = SuccessInto(outcome);
        PlayFabAssistant::OnError failed = FailureInto(outcome);
        co_await backend->SetUserData(data, std::move(removed), std::move(written), std::move(failed));
        // The current player can change while the upload runs, so the id is noted only if it is
        // still the one whose data was sent.
        if (settling && *outcome == true && player == PlayFabPlayer::CurrentPlayer()) {
            player->Set(GiftClaimKey, data[GiftClaimKey]);
            // Settled: the next fetch shows the id and clears the claim; until then it pays nothing twice.
        }
    }
    isUploading = false;
    if (done) done(*outcome);
}

bool FacebookConnectAssistant::ReadyToApply() {
    // The override, when set, decides alone. Otherwise the home screen must be visible with no
    // popup active, so that SyncProgressCR doesn't change progress underneath another screen.
    if (readyToApply) return readyToApply();
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    return home && home->visible() && !UIPopup::activePopup;
}

std::string FacebookConnectAssistant::InfoText() {
    return engine::Format("Google | {0} | {1} | {2}", App::version(), std::string(),
                          Toolbox::DateTimeExtensions::ToStringEnglishGB(engine::DateTime::Now()));
}

// ---- Routines ----

engine::Routine FacebookConnectAssistant::StartCR() {
    // The loops start only once FacebookConnect has settled its sign-in state. Each is its own
    // coroutine, so a 60-second retry pause in one doesn't hold up the others.
    engine::WaitUntil initialised(
        [] { return FacebookConnect::InstanceExists() && FacebookConnect::Instance()->initialised; });
    co_await initialised;
    StartCoroutine(PlayFabLoginCR());
    StartCoroutine(PlayFabLogoutCR());
    StartCoroutine(SyncProgressCR());
    StartCoroutine(UpdateCurrentUserCR());
    StartCoroutine(SaveCurrentUserCR());
}

engine::Routine FacebookConnectAssistant::PlayFabLoginCR() {
    while (true) {
        PlayFabAssistant* backend = PlayFabAssistant::Find();
        // Also the way back after a lost login: when a fetch or upload fails outright, its loop
        // clears isLoggedIntoPlayFab and this loop signs in again.
        if (!FacebookAssistant::IsLoggedIn() || isLoggedIntoPlayFab || !backend ||
            backend->IsDoingOperation()) {
            co_await engine::NextFrame();
            continue;
        }
        float wait = 0;
        co_await engine::NextFrame();
        // Facebook can report a login while no token is there yet; that case is tried again after
        // one second.
        if (auto token = FacebookAssistant::CurrentAccessToken()) {
            Breadcrumb("FacebookConnectAssistant.PlayFabLoginCR: LoginFacebookUser");
            auto result = std::make_shared<Outcome>(false);
            std::function<void(Outcome)> answered = [result](Outcome o) { *result = o; };
            co_await LoginFacebookUser(token->tokenString, std::move(answered));
            if (*result == true) {
                // A repeated login keeps the existing player object and what it holds.
                if (!PlayFabPlayer::CurrentPlayer())
                    PlayFabPlayer::CreateCurrentPlayer(PlayFabAssistant::PlayFabId().value_or(std::string()));
                isLoggedIntoPlayFab = true;
                // The record must be read again after each login, and until then both the merge
                // for local changes and the upload wait.
                hasFetchedSinceLogin = false;
            } else {
                // A value here is a definite failure, retried after 10 seconds; an empty outcome
                // means the service is unavailable and waits 30.
                wait = result->has_value() ? 10.0f : 30.0f;
            }
        } else {
            wait = 1.0f;
        }
        if (wait > 0) {
            engine::WaitForSecondsRealtime pause(wait);
            co_await pause;
            continue;
        }
        if (isLoggedIntoPlayFab) {
            // Each login asks for a fetch, since that is what opens the way for uploads.
            needToSyncProgress = true;
            // The name is fetched and stored only in builds that aren't live. The player is looked
            // up after the request, because a sign-out may have cleared it meanwhile.
            if (!App::IsLiveBuild() && FacebookAssistant::InstanceExists()) {
                auto name = std::make_shared<std::optional<std::string>>();
                std::function<void(bool, const FacebookAssistant::MeObject&)> answered =
                    [name](bool ok, const FacebookAssistant::MeObject& me) {
                        if (ok) *name = me.name;
                    };
                co_await FacebookAssistant::Instance()->GetMe(std::move(answered));
                if (*name)
                    if (PlayFabPlayer* player = PlayFabPlayer::CurrentPlayer()) {
                        player->Set(PlayFabPlayer::NameKey, **name);
                        needToSaveCurrentUser = true;
                    }
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine FacebookConnectAssistant::PlayFabLogoutCR() {
    while (true) {
        PlayFabAssistant* backend = PlayFabAssistant::Find();
        // Watches the Facebook login itself, so it covers a pressed button as well as a session
        // that ended on its own. It holds back while the backend reports an operation, so the
        // player isn't cleared in the middle of one.
        if (!FacebookAssistant::IsLoggedIn() && PlayFabPlayer::CurrentPlayer() && backend &&
            !backend->IsDoingOperation()) {
            PlayFabPlayer::ClearCurrentPlayer();
            isLoggedIntoPlayFab = false;
            hasFetchedSinceLogin = false;
            backend->ForgetAllCredentials();
        }
        co_await engine::NextFrame();
    }
}

engine::Routine FacebookConnectAssistant::SyncProgressCR() {
    while (true) {
        PlayFabAssistant* backend = PlayFabAssistant::Find();
        if (!needToSyncProgress || !canDoPlayFabOps() || !backend || backend->IsGettingUserData ||
            isUploading) {
            co_await engine::NextFrame();
            continue;
        }
        // Cleared before the fetch starts, so a request raised while it runs survives and causes
        // another round.
        needToSyncProgress = false;
        float wait = 0;
        auto result = std::make_shared<Outcome>(false);
        std::function<void(Outcome)> answered = [result](Outcome o) { *result = o; };
        co_await FetchCurrentPlayer(std::move(answered));
        // No verdict keeps the login and tries again after 60 seconds. A definite failure gives
        // the login up, so PlayFabLoginCR signs in anew while this loop pauses for 10. Both raise
        // the flag again, as this fetch brought nothing.
        if (!result->has_value()) {
            wait = 60;
            needToSyncProgress = true;
        } else if (!**result) {
            isLoggedIntoPlayFab = false;
            wait = 10;
            needToSyncProgress = true;
        }
        if (wait > 0) {
            engine::WaitForSeconds pause(wait);
            co_await pause;
            continue;
        }
        // The login can be lost while the fetch runs, through a failed upload or a sign-out. The
        // fetched data is then not applied, and the next login asks for a new fetch.
        if (!isLoggedIntoPlayFab) {
            co_await engine::NextFrame();
            continue;
        }
        // Claims are made right after the fetch, before the wait for the home screen, because they
        // build on the texts it has just brought.
        CreditGifts();
        engine::WaitUntil homeShows([] { return ReadyToApply(); });
        co_await homeShows;
        // Merges after the wait, so progress made while the home screen was hidden is included.
        if (SyncProgress()) {
            if (UIMap::InstanceExists() && UIMap::Instance()->gameObject()->ActiveInHierarchy())
                UIMap::Instance()->Refresh(false);
            needToSaveCurrentUser = true;
            OnDidSyncProgressEvent.Raise();
        }
        co_await engine::NextFrame();
    }
}

engine::Routine FacebookConnectAssistant::UpdateCurrentUserCR() {
    while (true) {
        // Merges local progress into the player object without a fetch and without changing the
        // device. The request stays raised until a fetch has succeeded since login, because a
        // merge with an unread record would miss what the cloud holds.
        if (needToUpdateCurrentUser && canDoPlayFabOps() && hasFetchedSinceLogin) {
            needToUpdateCurrentUser = false;
            if (Merge(mergedCurrentChapter, mergedCompletedPuzzles, mergedUnlockedPuzzles, mergedExtraData)) {
                // There is no wait since the gate above, so the player it found is still there.
                StoreMerged(*PlayFabPlayer::CurrentPlayer());
                needToSaveCurrentUser = true;
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine FacebookConnectAssistant::SaveCurrentUserCR() {
    while (true) {
        PlayFabAssistant* backend = PlayFabAssistant::Find();
        // The request stays raised while any of these holds, so an upload is delayed rather than
        // lost.
        if (!needToSaveCurrentUser || !canDoPlayFabOps() || !hasFetchedSinceLogin || !backend ||
            backend->IsSettingUserData || isFetching) {
            co_await engine::NextFrame();
            continue;
        }
        // Cleared before the upload, so a change flagged while it runs gets an upload of its own.
        needToSaveCurrentUser = false;
        PlayFabPlayer::CurrentPlayer()->Set(PlayFabPlayer::InfoKey, InfoText());
        float wait = 0;
        auto result = std::make_shared<Outcome>(false);
        std::function<void(Outcome)> answered = [result](Outcome o) { *result = o; };
        co_await SaveCurrentPlayer(std::move(answered));
        if (!result->has_value()) {
            wait = 60;
            // A claim is settled whatever it takes; other changes wait for the next flag.
            if (giftClaim) needToSaveCurrentUser = true;
        } else if (!**result) {
            // Giving up the login makes PlayFabLoginCR sign in again, which also clears
            // hasFetchedSinceLogin. The upload requested again here therefore waits for a new
            // login and fetch, even once the 10 seconds are over.
            isLoggedIntoPlayFab = false;
            needToSaveCurrentUser = true;
            wait = 10;
        }
        if (wait > 0) {
            engine::WaitForSeconds pause(wait);
            co_await pause;
            continue;
        }
        co_await engine::NextFrame();
    }
}
