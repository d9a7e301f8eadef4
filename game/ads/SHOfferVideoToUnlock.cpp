/*
 * Runs a loop that picks a locked puzzle, checks whether the moment suits an offer, and shows a
 * popup offering a video for it. The answer leads to RewardedVideoHelper, whose callbacks unlock
 * the puzzle, mute the music and block input while the video runs. The loop and the popup share
 * waitForPopup, which holds back further passes until the player has answered. The save object
 * carries the time of the last offer and so spaces the offers out.
 */
#include "ads/SHOfferVideoToUnlock.h"

#include "ads/AdWrapper.h"
#include "ads/RewardedVideoHelper.h"
#include "ads/TJ.h"
#include "ads/TR.h"
#include "economy/Currency.h"
#include "economy/DailyReward.h"
#include "economy/Economy.h"
#include "economy/Sale.h"
#include "foundation/Boot.h"
#include "foundation/Settings.h"
#include "foundation/audio/Music.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "online/FacebookConnect.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "puzzle/UIMap2.h"
#include "puzzle/UIScreens.h"
#include "telemetry/Analytics.h"
#include "telemetry/FrbsAnalytics.h"
#include "ui/PopupAssistant.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIMenuBar.h"
#include "ui/UIPopup.h"

#include "engine/core/GameObject.h"

namespace {

void LogPlatformEvent(const char* name) {
    if (Common::FrbsAnalytics* analytics = Common::FrbsAnalytics::Instance()) analytics->LogEvent(name);
}

} // namespace

void SHOfferVideoToUnlock::Awake() {
    Singleton::Awake();
    // English only: nothing of the offer runs in another language.
    if (!Localisation::IsLanguageEnglish()) gameObject()->SetActive(false);
}

void SHOfferVideoToUnlock::Start() {
    Singleton::Start();
    // Either branch leaves gameSaveData set. Without a store the fresh object starts at the
    // minimum date, so the interval counts as passed.
    if (GameSave* store = GameSave::Find())
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, true);
    else
        gameSaveData = std::make_shared<GameSaveData>();
    if (RemoteConfig::FirebaseContainsKey(RemoteKey))
        config = RemoteConfig::FirebaseGetObject<Config>(RemoteKey, config);
    // The switch is read once, here: changing config.enabled later neither starts nor stops the
    // loop.
    if (config.enabled) StartCoroutine(OfferLoopCR());
}

engine::Routine SHOfferVideoToUnlock::OfferLoopCR() {
    // Holds the loop until the Boot instance has gone, then gives the game five more seconds
    // before the first pass.
    while (Boot::InstanceExists())
        co_await engine::NextFrame();
    co_await engine::WaitForSeconds(5.0f);
    // At least one second lies between passes, so a configured 0 or negative value cannot make the
    // loop run without a pause. The length is fixed here for the whole loop.
    engine::WaitForSeconds pass(static_cast<float>(std::max(config.loopSeconds, 1)));
    while (true) {
        co_await pass;
        // The choice must come before the test, since CanOffer reads puzzleNumber and puzzleCost.
        ChooseCandidate();
        if (!CanOffer()) continue;
        Offer();
        while (waitForPopup)
            co_await engine::NextFrame();
    }
}

void SHOfferVideoToUnlock::ChooseCandidate() {
    Map2* map = Map2::Find();
    puzzleNumber = map ? map->GetCheapestTokenLockedPuzzleInCurrentChapter() : 0;
    // An unknown cost becomes 0, which CanOffer refuses, so a puzzle without a price is not
    // offered.
    puzzleCost = puzzleNumber >= 1 ? Economy::GetPuzzleTokenCostSH(puzzleNumber).value_or(0) : 0;
}

bool SHOfferVideoToUnlock::CanOffer() const {
    if (!AdWrapper::InstanceExists()) return false;
    const AdWrapper* facade = AdWrapper::Instance();
    // This also keeps the loop quiet while an accepted video plays, because waitForPopup is
    // already false by then.
    if (facade->IsShowingRewardedVideo() || facade->IsShowingInterstitial()) return false;
    if (TJ::IsShowing() || TR::IsShowing()) return false;
    const Progress* progress = Progress::Find();
    // The classic map must be finished and the split-word one must not be.
    if (!progress || !progress->AreAllChaptersComplete() || progress->AreAllChaptersCompleteSH())
        return false;
    const int chapter = progress->GetCurrentChapterSH();
    const int completed = progress->GetNumCompletedPuzzlesSH();
    // One to fourteen completed puzzles pass, and only with no puzzle standing unlocked: a player
    // who still has one open to play is not stuck.
    if (chapter < config.minChapter || completed < 1 || completed > 14 ||
        progress->GetNumUnlockedPuzzlesSH() != 0)
        return false;
    const DailyReward* daily = DailyReward::Find();
    if (daily && daily->IsActive()) return false;
    const UIHomeScreen* home = UIScreens::FindHomeScreen();
    if (!home || !home->visible() || home->isHiding) return false;
    const Settings* settings = Settings::Find();
    if (!settings || settings->mapMode() != Settings::MapMode::Mixup) return false;
    // With the default 720 minutes the gap is 43200 seconds, or 12 hours. It must be exceeded, not
    // just reached. A save without an offer holds the minimum date and passes.
    if (!gameSaveData || !(engine::DateTime::UtcNow() >
                           gameSaveData->whenLastOffered.AddSeconds(config.intervalMinutes * 60.0)))
        return false;
    const Currency* currency = Currency::Find();
    const int tokens = currency ? currency->tokens() : 0;
    if (tokens < config.minTokens) return false;
    // The player must hold less than half the price, rounded down. For a cost of 50 the limit is
    // 25, so 24 tokens pass and 25 do not; with the default minimum of 10 tokens, the range is 10
    // to 24.
    if (puzzleCost <= 0 || tokens >= puzzleCost / 2) return false;
    if (UIPopup::activePopup) return false;
    if (!RewardedVideoHelper::CanShow(VideoPlacement)) return false;
    if (Sale::isOn() && !config.offerWhenSaleOn) return false;
    return puzzleNumber > 0 && !progress->IsUnlockedPuzzleSH(puzzleNumber) &&
           !progress->IsCompletedPuzzleSH(puzzleNumber);
}

void SHOfferVideoToUnlock::Offer() {
    LogPlatformEvent("SHVideoToUnlockOffer");
    // The time is stamped and saved when the popup is shown, not when it is answered, so a
    // declined or ignored offer uses up the interval too.
    gameSaveData->whenLastOffered = engine::DateTime::UtcNow();
    GameSaveObjectExtensions::Save(gameSaveData.get(), true);
    waitForPopup = true;
    // The number travels with the callbacks as a copy, because later passes of the loop may
    // overwrite puzzleNumber while the video is still running.
    const int offered = puzzleNumber;
    engine::Ref<SHOfferVideoToUnlock> self(this);
    const std::string message = StringTable::Get(MessageId).value_or("");
    PopupAssistant::ShowBasicPopup(message, true, 1, false, std::nullopt, std::nullopt,
                                   [self, offered](PopupAssistant::BasicPopupResult result) {
                                       // If the component has gone before the answer comes, the
                                       // answer is dropped.
                                       if (SHOfferVideoToUnlock* offer = self.Get())
                                           offer->OnAnswer(result == PopupAssistant::BasicPopupResult::Ok,
                                                           offered);
                                   });
}

void SHOfferVideoToUnlock::OnAnswer(bool accepted, int offered) {
    // Availability is asked again, since the popup may have stood open for a while after CanOffer
    // saw a video.
    if (accepted && RewardedVideoHelper::CanShow(VideoPlacement)) {
        RewardedVideoHelper::Show(
            VideoPlacement,
            [offered](bool started) {
                if (!started) {
                    // No video after all: the puzzle opens free.
                    Unlock(offered);
                    return;
                }
                SetInput(false);
                if (Music* music = Music::Find()) music->Mute();
            },
            [offered](bool watched) {
                // The unlock depends on the result, but sound and input are restored in either
                // case; otherwise a failed video would leave the menu bar and home screen blocked.
                if (watched) Unlock(offered);
                if (Music* music = Music::Find()) music->Unmute();
                SetInput(true);
            });
    }
    Analytics::ClearParams();
    Analytics::AddParam("result", accepted);
    Analytics::LogEvent("SHOfferVideoToUnlock");
    LogPlatformEvent(accepted ? "SHWatchVideoToUnlockAccept" : "SHWatchVideoToUnlockDecline");
    // Frees the loop for its next pass. It does not wait for the video, only for the answer.
    waitForPopup = false;
}

void SHOfferVideoToUnlock::Unlock(int offered) {
    // Static, like SetInput, so the video callbacks work without the component. The checks also
    // make a second call for the same puzzle harmless.
    Progress* progress = Progress::Find();
    // The puzzle that was offered, and only while it is still shut.
    if (!progress || offered <= 0 || progress->IsUnlockedPuzzleSH(offered) ||
        progress->IsCompletedPuzzleSH(offered))
        return;
    progress->SetUnlockedPuzzleSH(offered);
    FacebookConnect::ProgressUpdated();
    // The map shows the puzzle open at once, where it stands.
    if (UIMap2* map = UIMap2::Find(); map && map->gameObject()->ActiveInHierarchy()) map->Refresh(false);
    // Drops the spent candidate; the next pass chooses again.
    if (SHOfferVideoToUnlock* offer = SHOfferVideoToUnlock::Find())
        offer->puzzleNumber = 0, offer->puzzleCost = 0;
}

void SHOfferVideoToUnlock::SetInput(bool on) {
    if (UIMenuBar* bar = UIMenuBar::Find()) bar->BlocksRaycasts(on);
    if (UIHomeScreen* home = UIScreens::FindHomeScreen()) home->BlocksRaycasts(on);
}
