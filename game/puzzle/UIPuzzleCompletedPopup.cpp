/*
 * Runs the reward popup of a finished puzzle from holding its amounts to crediting them. Amounts
 * are boosted and maybe doubled, added as pending currency, then revealed by a coroutine that
 * advances on the tap count and the video outcome. The coin and token fields are what is shown,
 * held and credited, so a change to them while the popup runs must also reach the pending amount.
 * The pending flag makes sure one hold is credited once, whether by the collect step or by hiding.
 * HoldRewards may run ahead of Show, which then takes over its amounts instead of working them out
 * again.
 */
#include "puzzle/UIPuzzleCompletedPopup.h"

#include "ads/AdWrapper.h"
#include "economy/ChapterRewards.h"
#include "economy/Currency.h"
#include "foundation/audio/Sfx.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Map.h"
#include "puzzle/Puzzles.h"
#include "puzzle/Tutorial.h"
#include "telemetry/Analytics.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/InternalAnalytics.h"
#include "ui/RewardCredit.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Holding and crediting both go through this id, so the credit settles exactly what this popup put
// on hold.
constexpr Currency::PendingId kPendingId = Currency::PendingId::PuzzleFinished;

// The overloads skip an empty reference, so a part not set in the scene is left out without
// stopping the reveal.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
template <class C> void SetActive(const engine::Ref<C>& part, bool active) {
    if (C* c = part.Get()) c->gameObject()->SetActive(active);
}
// A reference to a game object needs this non-template overload. The template would also match it,
// but asks the target for its gameObject().
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    SetActive(object.Get(), active);
}

// The reward images sit side by side, or alone in the middle.
void PlaceX(engine::Image* image, float x) {
    if (!image) return;
    if (auto* rt = image->gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Vector2 p = rt->AnchoredPosition();
        // Only x moves; the height set in the scene stays.
        rt->AnchoredPosition({x, p.y});
    }
}

// The player's text for the id, in the run's language.
void Localise(const engine::Ref<engine::Text>& text, const char* id) {
    // An id without a text shows as an empty label.
    if (engine::Text* t = text.Get()) t->text = StringTable::Get(id).value_or("");
}

engine::Vector3 WorldPosition(const engine::Ref<engine::Transform>& t) {
    engine::Transform* transform = t.Get();
    return transform ? transform->Position() : engine::Vector3{};
}

} // namespace

// ---- Set-up ----

void UIPuzzleCompletedPopup::Start() {
    UIPopup::Start();
    // Without a store the default object made with the popup stays in use, so gameSaveData is
    // still valid.
    if (GameSave* store = GameSave::Find())
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, true);
    else
        engine::Debug::LogError("[UIPuzzleCompletedPopup] No save store");
    ReadSettings();
    SetActive(facebook, false);
    SetActive(twitter, false);
}

void UIPuzzleCompletedPopup::ReadSettings() {
    // The downloaded per-version file first, then the remote-config service, which wins.
    nlohmann::json object;
    // Each value is taken only when present and of the right type; otherwise the setting keeps the
    // value it had. The boost is read from the service alone.
    if (RemoteConfig::TryGetValue("puzzle_completed_popup", object) && object.is_object()) {
        if (auto it = object.find("video_enabled"); it != object.end() && it->is_boolean())
            videoSettings.enabled = it->get<bool>();
        if (auto it = object.find("video_coin_chance"); it != object.end() && it->is_number())
            videoSettings.coinChance = it->get<float>();
        if (auto it = object.find("video_token_chance"); it != object.end() && it->is_number())
            videoSettings.tokenChance = it->get<float>();
    }
    if (RemoteConfig::FirebaseContainsKey("pcp_coinBoost"))
        coinBoost = static_cast<float>(RemoteConfig::FirebaseGetDouble("pcp_coinBoost", coinBoost));
    if (RemoteConfig::FirebaseContainsKey("pcp_coinChance"))
        videoSettings.coinChance =
            static_cast<float>(RemoteConfig::FirebaseGetDouble("pcp_coinChance", videoSettings.coinChance));
    if (RemoteConfig::FirebaseContainsKey("pcp_tokenChance"))
        videoSettings.tokenChance =
            static_cast<float>(RemoteConfig::FirebaseGetDouble("pcp_tokenChance", videoSettings.tokenChance));
}

int UIPuzzleCompletedPopup::BoostedCoins(int coins, float boost) {
    // A boost of zero, a negative one or NaN leaves the coins as they are; the negated comparison
    // is what catches NaN.
    if (coins <= 0 || !(boost > 0.0f)) return coins;
    // nearbyint rounds halves to the even neighbour; a wild remote boost must not leave the int range.
    double boosted = std::nearbyint(static_cast<double>(static_cast<float>(coins) * boost));
    boosted = std::min(boosted, static_cast<double>(std::numeric_limits<int>::max()));
    // The integer division drops the remainder. With 25 coins and a boost of 1.5 the product 37.5
    // rounds to 38, and 38 / 5 * 5 gives 35. Any positive boost does this, so 12 coins at a boost
    // of 1 become 10.
    return static_cast<int>(boosted) / 5 * 5;
}

// ---- Show ----

void UIPuzzleCompletedPopup::HoldRewards(int chapter, int puzzle, int coinAmount, int tokenAmount) {
    // Rewards still pending from an earlier show are paid first, with the amounts they were shown with.
    if (pending_) Credit();
    ReadSettings(); // the popup may not have started yet: the boost comes from the remote settings
    // These fields are overwritten only after the credit above, since Credit pays whatever they
    // contain. They must be set before the doubling is worked out, which looks at the chapter, the
    // puzzle and shardplay.
    chapterNumber = chapter;
    puzzleNumber = puzzle;
    coins = coinAmount;
    tokens = tokenAmount;
    shardplay = false;
    ApplyBoostAndDoubling();
    AddPending();
    pending_ = true;
    // Keeps the final amounts, because the fields may be set to the plain ones again before Show.
    // Boosting or doubling those once more could give a figure that differs from the pending one.
    held_ = Held{chapter, puzzle, coins, tokens, puzzleRewardsAreDoubled};
}

// Must run once per set of amounts, as it changes them in place. The boost comes first, so its
// rounding is done before the doubling: 50 coins at 1.5 give 75, then 150. A doubled amount is
// therefore even, and the half shown first is exact. Tokens get no boost.
void UIPuzzleCompletedPopup::ApplyBoostAndDoubling() {
    coins = BoostedCoins(coins, coinBoost);
    puzzleRewardsAreDoubled = ChapterDoubles();
    if (puzzleRewardsAreDoubled) {
        coins *= 2;
        tokens *= 2;
    }
}

void UIPuzzleCompletedPopup::Show() {
    // The rewards the completion held for this very puzzle are shown as they were held.
    std::optional<Held> held;
    // A hold for another puzzle, or a shardplay show, doesn't match and falls through to the
    // credit below.
    if (held_ && !shardplay && held_->chapter == chapterNumber && held_->puzzle == puzzleNumber) held = held_;
    held_.reset();
    // A popup shown again before its last rewards were credited pays those first.
    if (pending_ && !held) Credit();
    // An earlier reveal waits on the same tap count and outcome that are reset here, so it has to
    // stop first.
    if (reveal_) StopCoroutine(reveal_);
    clickCount = 0;
    didDoubleRewardForWatchingVideo.reset();
    iconsLaunched_ = false;

    if (held) {
        coins = held->coins;
        tokens = held->tokens;
        puzzleRewardsAreDoubled = held->doubled;
    } else {
        ApplyBoostAndDoubling();
    }

    if (shardplay) {
        videoOption = true;
    } else if (IsBoss()) {
        // A boss shows the chapter's doubling and never asks for a video.
        videoOption = false;
    } else {
        // Rewards the chapter has already doubled get the question only about half the time,
        // before the configured chance is applied. With the default token chance of 0.5 that
        // leaves about one show in four.
        videoOption = puzzleRewardsAreDoubled ? engine::Random::Value() > 0.5f : true;
    }
    if (Tutorial::isOn) {
        videoOption = false;
    } else if (videoOption) {
        // Any tokens in the reward select the token chance, even when there are coins as well.
        float chance = tokens > 0 ? videoSettings.tokenChance : videoSettings.coinChance;
        videoOption = videoSettings.enabled && engine::Random::Value() <= chance;
    }

    // Held rewards are already pending; adding them here would hold them twice.
    if (!held) {
        AddPending();
        pending_ = true;
    }

    // Without a chapter and puzzle number nothing is revealed, and the pending amounts are
    // credited when the popup hides.
    if (chapterNumber > 0 && puzzleNumber > 0) reveal_ = StartCoroutine(RevealCR());
    UIPopup::Show();
}

bool UIPuzzleCompletedPopup::IsBoss() const {
    return !shardplay && Map::InstanceExists() &&
           Map::Instance()->GetBossPuzzleNumberForChapterNumber(chapterNumber) == puzzleNumber;
}

// A boss follows its chapter's own boss doubling, other puzzles the general one. Shardplay is
// never doubled, and a missing ChapterRewards counts as no doubling.
bool UIPuzzleCompletedPopup::ChapterDoubles() const {
    if (shardplay) return false;
    if (IsBoss()) return BossRewardsDoubled();
    return ChapterRewards::InstanceExists() && ChapterRewards::Instance()->ArePuzzleRewardsDoubled();
}

bool UIPuzzleCompletedPopup::BossRewardsDoubled() const {
    ChapterRewards* rewards = ChapterRewards::Find();
    return rewards && rewards->AreBossRewardsDoubled(chapterNumber);
}

void UIPuzzleCompletedPopup::AddPending() const {
    RewardCredit::AddPending(kPendingId, coins, tokens);
}

void UIPuzzleCompletedPopup::OnHide() {
    UIPopup::OnHide();
    // The reveal stops before the credit so it can't go on to its own collect step. After a
    // collect the pending flag is already down and nothing is paid here.
    if (reveal_) StopCoroutine(reveal_);
    if (pending_) Credit();
}

// ---- Buttons and the video ----

void UIPuzzleCompletedPopup::OnButtonClick(int button) {
    // Only the first tap can answer the question, so a second tap on yes can't double again.
    if (clickCount == 0) {
        if (button == VIDEO_NO) {
            didDoubleRewardForWatchingVideo = false;
            LogAnswer(false);
        } else if (button == VIDEO_YES) {
            VideoPath();
            // Logged after the doubling may have happened, which is harmless here: the log looks
            // only at whether each amount is above zero.
            LogAnswer(true);
        }
    }
    // Every tap counts, whichever button sent it. The answer takes the count from 0 to 1, collect
    // to 2 and continue to 3, and each step releases one wait in the reveal.
    ++clickCount;
}

void UIPuzzleCompletedPopup::VideoPath() {
    if (CanShowVideo()) {
        // Taps are blocked while the video runs, since one more would raise the count and skip the
        // wait for collect. Both the dismissal and a failed start must switch them on again.
        if (engine::CanvasGroup* group = contentCanvasGroup.Get()) group->blocksRaycasts = false;
        // The callback may come after the popup is gone, so it holds a reference it can check
        // rather than the bare pointer.
        engine::Ref<UIPuzzleCompletedPopup> self(this);
        bool started = ShowVideo([self](bool paid) {
            if (UIPuzzleCompletedPopup* popup = self.Get()) popup->OnVideoDismissed(paid);
        });
        if (started) return;
        if (engine::CanvasGroup* group = contentCanvasGroup.Get()) group->blocksRaycasts = true;
    }
    // No video to show: the player gets the doubling anyway.
    DoubleForVideo();
    didDoubleRewardForWatchingVideo = true;
}

void UIPuzzleCompletedPopup::OnVideoDismissed(bool paid) {
    if (engine::CanvasGroup* group = contentCanvasGroup.Get()) group->blocksRaycasts = true;
    if (!pending_) return; // credited meanwhile: nothing more is owed
    if (paid) DoubleForVideo();
    didDoubleRewardForWatchingVideo = paid;
}

void UIPuzzleCompletedPopup::DoubleForVideo() {
    // The doubling is held first, so an app killed right after still pays the doubled reward.
    AddPending();
    if (tokens > 0) tokens *= 2;
    if (coins > 0) coins *= 2;
}

bool UIPuzzleCompletedPopup::CanShowVideo() const {
    return AdWrapper::InstanceExists() && AdWrapper::Instance()->CanShowRewardedVideo(VideoId);
}

bool UIPuzzleCompletedPopup::ShowVideo(std::function<void(bool)> onDismissed) {
    return AdWrapper::InstanceExists() &&
           AdWrapper::Instance()->ShowRewardedVideo(VideoId, std::move(onDismissed));
}

void UIPuzzleCompletedPopup::LogAnswer(bool yes) const {
    Analytics::ClearParams();
    // A reward without tokens counts as coins only, even if it has no coins either.
    const char* param = tokens <= 0  ? "watchvideo.coinsonly"
                        : coins <= 0 ? "watchvideo.tokensonly"
                                     : "watchvideo.coinsandtokens";
    Analytics::AddParam(param, yes);
    Analytics::LogEvent("PuzzleCompletedPopup");
    Common::FrbsAnalytics* platform = Common::FrbsAnalytics::Instance();
    if (yes && platform) {
        platform->LogEvent("PuzzleRewardDoubled");
        platform->LogEvent(tokens > 0 ? "PuzzleRewardCoinsAndTokensX2" : "PuzzleRewardCoinsX2");
    }
    if (coins > 0 && InternalAnalytics::InstanceExists()) {
        if (tokens > 0)
            InternalAnalytics::Instance()->ReportX2PuzzleRewardCoinsAndTokens(yes);
        else
            InternalAnalytics::Instance()->ReportX2PuzzleRewardCoinsOnly(yes);
    }
}

// ---- Credit ----

void UIPuzzleCompletedPopup::LaunchIcons() {
    // The collect step launches the icons shortly before it credits, and Credit launches them too.
    // The flag lets just the first call through, also when the popup is hidden between the two.
    if (std::exchange(iconsLaunched_, true)) return;
    RewardCredit::LaunchIcons(*this, WorldPosition(coinSpawnPos), WorldPosition(tokenSpawnPos), coins,
                              tokens);
}

void UIPuzzleCompletedPopup::Credit() {
    LaunchIcons();
    pending_ = false;
    RewardCredit::Credit("UIPuzzleCompletedPopup", kPendingId, coins, tokens);
}

// ---- Reveal ----

void UIPuzzleCompletedPopup::PlaySound(const std::string& name) const {
    if (Sfx::InstanceExists()) Sfx::Instance()->Play(name);
}

void UIPuzzleCompletedPopup::SetAmount(engine::Text* text, int amount) const {
    if (text) text->text = "+" + std::to_string(amount);
}

engine::Routine UIPuzzleCompletedPopup::RevealCR() {
    // Named waits: a temporary in a co_await would be destroyed twice by this compiler.
    engine::WaitWhile questionOpen([this] { return clickCount == 0; });
    engine::WaitWhile noOutcome([this] { return !didDoubleRewardForWatchingVideo.has_value(); });
    engine::WaitWhile collectWaits([this] { return clickCount == 1; });
    engine::WaitWhile continueWaits([this] { return clickCount == 2; });
    Localise(infoText, "completed_popup_info");
    Localise(watchVideoText, "completed_popup_double");
    Localise(watchVideoYesText, "completed_popup_watch");
    Localise(watchVideoNoText, "completed_popup_no_thanks");
    SetActive(watchVideoSubGroup, false);
    SetActive(infoText, true);
    SetActive(coinImage, false);
    SetActive(tokenImage, false);
    SetActive(mainButton, false);
    SetActive(facebook, false);
    SetActive(twitter, false);
    SetActive(rosette, false);
    if (engine::RawImage* picture = clueImage.Get()) {
        // Clears the last puzzle's picture so it doesn't show while the new one is being fetched.
        picture->texture.reset();
        if (Puzzles::InstanceExists()) {
            engine::Ref<engine::RawImage> target(picture);
            Puzzles::Instance()->GetPuzzleTexture(puzzleNumber,
                                                  [target](std::shared_ptr<engine::Texture> texture) {
                                                      if (engine::RawImage* image = target.Get())
                                                          image->texture = std::move(texture);
                                                  });
        }
    }
    co_await engine::WaitForSeconds(0.25f);

    SetActive(rosette, true);
    PlaySound("PuzzleCompletedPopup1");
    // Names the next sound in the sequence and moves on only when a reward is shown, so a reward
    // of coins alone still starts with the second sound.
    std::string next = "PuzzleCompletedPopup2";
    co_await engine::WaitForSeconds(0.25f);

    // Doubled rewards show their half first, so the doubling can be seen.
    const int divisor = puzzleRewardsAreDoubled ? 2 : 1;
    if (tokens > 0) {
        // With both rewards the tokens go left and the coins right; one alone is centred.
        PlaceX(tokenImage.Get(), coins > 0 ? -120.0f : 0.0f);
        SetActive(tokenImage, true);
        PlaySound(next);
        SetAmount(tokenText.Get(), tokens / divisor);
        next = "PuzzleCompletedPopup3";
        co_await engine::WaitForSeconds(0.25f);
    }
    if (coins > 0) {
        PlaceX(coinImage.Get(), tokens > 0 ? 120.0f : 0.0f);
        SetActive(coinImage, true);
        PlaySound(next);
        SetAmount(coinText.Get(), coins / divisor);
        next = "PuzzleCompletedPopup4";
        co_await engine::WaitForSeconds(0.25f);
    }
    if (puzzleRewardsAreDoubled) {
        co_await engine::WaitForSeconds(0.25f);
        PlaySound("DoubleReward");
        for (float t = 0.0f; t < 1.0f; t += engine::Time::DeltaTime()) {
            ShowCountUp(coins / 2, tokens / 2, t);
            co_await engine::NextFrame();
        }
        // The loop ends with its last drawn t below 1, so this call is needed to reach the full
        // amounts.
        ShowCountUp(coins / 2, tokens / 2, 1.0f);
        co_await engine::WaitForSeconds(1.5f);
    }

    // Availability is checked now, not in Show, so the question appears only when a video can be
    // offered at this moment. VideoPath checks again, as that may change while the question is
    // open.
    if (videoOption && CanShowVideo()) {
        co_await engine::WaitForSeconds(0.25f);
        SetActive(infoText, false);
        SetActive(watchVideoSubGroup, true);
        co_await questionOpen;
        SetActive(watchVideoSubGroup, false);
        // The message line comes back in the question's place while the rewards wait to be collected.
        SetActive(infoText, true);
        // A no has set the outcome with the tap and passes at once. A yes may wait here until the
        // video is dismissed.
        co_await noOutcome;
        if (*didDoubleRewardForWatchingVideo) {
            co_await engine::WaitForSeconds(0.25f);
            PlaySound("DoubleReward");
            for (float t = 0.0f; t < 1.0f; t += engine::Time::DeltaTime()) {
                ShowCountUp(coins / 2, tokens / 2, t);
                co_await engine::NextFrame();
            }
            ShowCountUp(coins / 2, tokens / 2, 1.0f);
            co_await engine::WaitForSeconds(1.0f);
        }
        co_await engine::WaitForSeconds(0.25f);
    } else {
        // With no question to answer, the count is put where an answer would have left it, so the
        // collect wait holds until a tap.
        clickCount = 1;
    }

    // Collect.
    Localise(mainButtonText, "collect");
    SetActive(mainButton, true);
    PlaySound(next);
    co_await collectWaits;
    SetActive(mainButton, false);
    PlaySound("ButtonForward");
    co_await engine::WaitForSeconds(0.25f);

    // Credit as the icons set off; the counters count up while they fly.
    LaunchIcons();
    co_await engine::WaitForSeconds(0.25f);
    Credit();

    SetActive(infoText, false);
    SetActive(coinImage, false);
    SetActive(tokenImage, false);
    co_await engine::WaitForSeconds(0.25f);

    Localise(mainButtonText, "continue");
    SetActive(mainButton, true);
    co_await continueWaits;
    // Reported after the credit, so hiding the popup in response pays nothing more.
    InvokeAction(CONTINUE);
}

void UIPuzzleCompletedPopup::ShowCountUp(int coinsFrom, int tokensFrom, float t) const {
    // t from 0 to 1; the last step shows the full amounts exactly.
    auto at = [t](int from, int to) { return t >= 1.0f ? to : from + static_cast<int>((to - from) * t); };
    if (tokens > 0) SetAmount(tokenText.Get(), at(tokensFrom, tokens));
    if (coins > 0) SetAmount(coinText.Get(), at(coinsFrom, coins));
}

// ---- Debug ----

void UIPuzzleCompletedPopup::Debug_Setup() {
    // Sets sample amounts only; nothing is held or revealed until Show.
    chapterNumber = 1;
    puzzleNumber = 1;
    coins = 150;
    tokens = 25;
}

void UIPuzzleCompletedPopup::DoubleRewardForWatchingVideo() {
    // Changes the two fields alone. Unlike DoubleForVideo it adds nothing to the pending currency,
    // and it sets no video outcome.
    if (coins > 0) coins *= 2;
    if (tokens > 0) tokens *= 2;
}
