/*
 * Runs the home screen: it shows one of two map views, turns a tap on a puzzle into a popup, a
 * price or a video offer, and then opens the puzzle screen. The two puzzle kinds take parallel
 * roads, the split-word one in the methods ending in SH, and share a single popup. A finished
 * puzzle is recorded in puzzleCompleted between Hide and the next Show; Show picks the map,
 * animates from that record and the routine then clears it. isAnimatingProgress holds back ads and
 * most map refreshes meanwhile. Badges are reread from the game systems, with the dropdown's badge
 * derived from the two inside it.
 */
#include "ui/UIHomeScreen.h"
#include "online/MoreGames.h"
#include "ui/UIBadge.h"
#include "ui/UIButton.h"
#include "ui/UIDropdownPanel.h"

#include "ads/AdWrapper.h"
#include "ads/Interstitials.h"
#include "ads/RewardedVideoHelper.h"
#include "ads/VideoAdsThrottle.h"
#include "economy/ChapterRewards.h"
#include "economy/Currency.h"
#include "economy/Economy.h"
#include "economy/StickerCollection.h"
#include "economy/UIChapterRewardsPopup.h"
#include "economy/WOTD.h"
#include "foundation/Main.h"
#include "foundation/audio/Music.h"
#include "foundation/audio/Sfx.h"
#include "foundation/helpers/Routines.h"
#include "foundation/text/StringTable.h"
#include "online/FacebookConnect.h"
#include "online/FacebookConnectAssistant.h"
#include "puzzle/BonusPuzzles.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "puzzle/SHPuzzles.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIBonusPuzzlesPopup.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzle2.h"
#include "puzzle/UIPuzzlePopup.h"
#include "puzzle/UIScreens.h"
#include "telemetry/Analytics.h"
#include "ui/IHomeMapView.h"
#include "ui/PopupAssistant.h"
#include "ui/UIPopups.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

void PlaySound(const char* name) {
    if (Sfx* sfx = Sfx::Find()) sfx->Play(name);
}

// Does nothing on a null object or when the object already has the wanted state, so callers can
// pass optional scene references and repeat calls freely.
void SetActive(engine::GameObject* o, bool active) {
    if (o && o->ActiveSelf() != active) o->SetActive(active);
}

void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
    SetActive(o.Get(), active);
}

// A badge object: through its UIBadge, so listeners hear of a real change.
void ShowBadge(const engine::Ref<engine::GameObject>& badge, bool show) {
    UIBadge::Show(badge.Get(), show);
}

// Null means there is no panel component around the body. Callers that must still fold or unfold
// it then switch the plain object on or off instead.
UIDropdownPanel* Dropdown(const engine::Ref<engine::GameObject>& body) {
    return body ? body->GetComponentInParent<UIDropdownPanel>(true) : nullptr;
}

void UnloadUnusedAssetsSoon() {
    // The routine runs on the shared surrogate and not on this screen, so it does not depend on
    // the home screen staying active while a puzzle opens.
    if (Toolbox::Surrogate* host = Toolbox::Routines::surrogate())
        host->StartCoroutine(Toolbox::Routines::UnloadUnusedAssets(30));
}

IHomeMapView* ViewOf(const engine::Ref<engine::Component>& component) {
    // The maps are stored as plain components and cast across to the view interface on use. An
    // empty reference and a component that is no map view both give null, so callers have one case
    // to check.
    return dynamic_cast<IHomeMapView*>(component.Get());
}

} // namespace

// ---- Maps ----

void UIHomeScreen::SetMaps(engine::Component* classic, engine::Component* splitWord) {
    // A wrong component is logged but still stored. ClassicMap or SplitWordMap then returns null
    // for it, and RefreshMaps treats that mode as having no map of its own.
    if (classic && !dynamic_cast<IHomeMapView*>(classic))
        engine::Debug::LogError("[UIHomeScreen] The classic map is not a map view");
    if (splitWord && !dynamic_cast<IHomeMapView*>(splitWord))
        engine::Debug::LogError("[UIHomeScreen] The split-word map is not a map view");
    map = classic;
    map2 = splitWord;
    // Before Start has run the subscription is left to Start. Afterwards a change of maps has to
    // move the click handlers at once.
    if (StartDone()) SubscribeMaps();
}

IHomeMapView* UIHomeScreen::ClassicMap() const {
    return ViewOf(map);
}

IHomeMapView* UIHomeScreen::SplitWordMap() const {
    return ViewOf(map2);
}

void UIHomeScreen::SubscribeMaps() {
    // The tokens belong to the views subscribed last time, which may no longer be the ones in map
    // and map2. That is why the old views are remembered separately and released before the new
    // ones are looked up.
    if (subscribedMap_) subscribedMap_->PuzzleButtonClickEvent().Unsubscribe(mapToken_);
    if (subscribedMap2_) subscribedMap2_->PuzzleButtonClickEvent().Unsubscribe(map2Token_);
    subscribedMap_ = ClassicMap();
    subscribedMap2_ = SplitWordMap();
    if (subscribedMap_)
        mapToken_ = subscribedMap_->PuzzleButtonClickEvent().Subscribe(
            [this](int chapter, int puzzle) { OnPuzzleButtonClick(chapter, puzzle); });
    if (subscribedMap2_)
        map2Token_ = subscribedMap2_->PuzzleButtonClickEvent().Subscribe(
            [this](int chapter, int puzzle) { OnPuzzleButtonClickSH(chapter, puzzle); });
}

// Shows the map of the current mode, refreshes it and hides the other. Without a Settings instance
// the classic map is chosen. goToCurrentChapter is handed on to the view; false is used where the
// player's place on the map should stay.
void UIHomeScreen::RefreshMaps(bool goToCurrentChapter) {
    bool mixup = Settings::InstanceExists() && Settings::Instance()->mapMode() == Settings::MapMode::Mixup;
    IHomeMapView* shown = mixup ? SplitWordMap() : ClassicMap();
    engine::Component* shownComponent = mixup ? map2.Get() : map.Get();
    engine::Component* hiddenComponent = mixup ? map.Get() : map2.Get();
    if (!shown) {
        // Only one map in the scene: it serves both modes.
        shown = mixup ? ClassicMap() : SplitWordMap();
        // Keeps the components in step with the view just chosen. In Mixup mode with only a
        // classic map, shownComponent starts null and hiddenComponent is the classic map; after
        // the swap the classic map is shown and nothing is left to hide.
        std::swap(shownComponent, hiddenComponent);
    }
    // The map is activated before its Refresh, so the view is refreshed as an active object.
    if (shownComponent) SetActive(shownComponent->gameObject(), true);
    if (shown) shown->Refresh(goToCurrentChapter);
    // Both fields may hold the same component; without the comparison the map just shown would be
    // switched off again.
    if (hiddenComponent && hiddenComponent != shownComponent) SetActive(hiddenComponent->gameObject(), false);
}

// ---- Lifecycle ----

void UIHomeScreen::Awake() {
    UIScreen::Awake();
    puzzleCompleted = PuzzleCompleted{};
    isAnimatingProgress = false;
    // The catalogue can finish loading at any moment. A hidden screen ignores it, because the next
    // Show calls RefreshMoreGames through RefreshBadges.
    MoreGames::onLoadSucceeded.Subscribe(this, [this] {
        if (visible()) RefreshMoreGames();
    });
    // The badge follows the word of the day while the screen shows; each showing sets it afresh.
    WOTD::OnWordChangedEvent.Subscribe(this, [this] {
        if (visible()) RefreshWOTDBadge();
    });
    MoreGames::onClose.Subscribe(this, [this] {
        if (Sfx* sfx = Sfx::Find()) sfx->Play("ButtonBack");
        // Opening the games list resets its notification count, and this refresh on closing is
        // what takes the badge down.
        RefreshMoreGames();
    });
}

void UIHomeScreen::Start() {
    UIScreen::Start();
    // Picks up the maps that were set before Start; SetMaps itself subscribes only once Start is
    // done.
    SubscribeMaps();
    Settings::onMapModeChanged.Subscribe(this, [this](Settings::MapMode m) { OnMapModeChanged(m); });
    UIPopup::onHide.Subscribe(this, [this](UIPopup* p) { OnPopupHidden(p); });
    BonusPuzzles::OnTimerEndedEvent.Subscribe(this, [this] {
        if (visible()) RefreshBonusPuzzlesBadge();
    });
    FacebookConnectAssistant::OnDidSyncProgressEvent.Subscribe(this, [this] {
        // Synced progress can change the chapter rewards. Their badge goes first because the
        // dropdown's badge is computed from it.
        RefreshChapterRewardsBadge();
        RefreshDropdownBadge();
    });
    if (Main::IsTallDevice()) {
        if (engine::RectTransform* strip = top.Get())
            strip->AnchoredPosition({strip->AnchoredPosition().x, -150});
        // Both maps are resized, not just the one showing, since the mode can change later without
        // Start running again. A missing map or one without a scroll view is skipped.
        for (IHomeMapView* view : {ClassicMap(), SplitWordMap()})
            if (engine::RectTransform* scroll = view ? view->ScrollView() : nullptr)
                scroll->SetSizeWithCurrentAnchors(engine::Axis::Vertical, TallMapHeight);
    }
    // A video that has loaded can change what the map offers (watch a video to play).
    AdWrapper::OnRewardedVideoLoadedEvent.Subscribe(this, [this] {
        // Left out while the progress animation runs, so the map is not refreshed in the middle of
        // it.
        if (visible() && !isAnimatingProgress) RefreshMaps(false);
    });
    if (engine::Button* b = stickerCollectionButton.Get())
        b->onClick.Subscribe([this] { OnStickerCollectionButton(); });
    if (engine::Button* b = wotdButton.Get()) b->onClick.Subscribe([this] { OnWordOfTheDayButton(); });
    if (engine::Button* b = bonusPuzzlesButton.Get())
        b->onClick.Subscribe([this] { OnBonusPuzzlesButton(); });
    // The field holds a UIButton wrapper; the clickable engine button is inside it, and either may
    // be missing.
    if (engine::Button* b = chapterRewardsButton ? chapterRewardsButton->button.Get() : nullptr)
        b->onClick.Subscribe([this] { OnChapterRewardsButton(); });
    if (engine::Button* b = moreGamesButton ? moreGamesButton->button.Get() : nullptr)
        b->onClick.Subscribe(this, [this] { OnMoreGamesButton(); });
    if (UIButton* psi = psiButton.Get()) {
        if (engine::Button* b = psi->button.Get()) b->onClick.Subscribe(this, [this] { OnPsiButton(); });
        psi->gameObject()->SetActive(false);
    }
    SetActive(psiBadge, false);
    if (engine::Button* b = dropdownButton.Get()) b->onClick.Subscribe([this] { OnDropdownButton(); });
    SetActive(dropdownPanel, false);
    // The dropdown's badge follows the badges inside it.
    for (engine::GameObject* badge : {chapterRewardsBadge.Get(), moreGamesBadge.Get()})
        if (UIBadge* b = badge ? badge->GetComponent<UIBadge>() : nullptr)
            b->OnVisibilityChangedEvent.Subscribe(this, [this] { RefreshDropdownBadge(); });
}

void UIHomeScreen::OnDestroy() {
    // The map handlers capture this screen by raw pointer and were subscribed by token, so they
    // are released here by the same tokens before the screen goes away.
    if (subscribedMap_) subscribedMap_->PuzzleButtonClickEvent().Unsubscribe(mapToken_);
    if (subscribedMap2_) subscribedMap2_->PuzzleButtonClickEvent().Unsubscribe(map2Token_);
    UIScreen::OnDestroy();
}

void UIHomeScreen::OnApplicationFocus(bool focus) {
    // Coming back to the app refreshes the map in place, without jumping to the current chapter.
    if (focus && visible() && !isAnimatingProgress) RefreshMaps(false);
}

// The order matters. RefreshMaps decides which map is active, and the animation plays only on an
// active map. The animation raises the flag the interstitial routine waits on, so it is started
// before that routine.
void UIHomeScreen::Show(bool animate) {
    UIScreen::Show(animate);
    if (engine::RectTransform* strip = top.Get()) SetActive(strip->gameObject(), !Tutorial::isOn);
    // After a completion the map stays where it was, so the animation plays in view.
    RefreshMaps(puzzleCompleted.puzzle == 0);
    UnloadUnusedAssetsSoon();
    AnimateProgress();
    RefreshBadges();
    // The ad routine is skipped until showCount has passed 1, so the first showing comes without
    // an interstitial.
    if (showCount > 1) StartCoroutine(ShowInterstitialAdCR());
    StartCoroutine(ChapterRewardsVideoCR());
}

void UIHomeScreen::Hide(bool animate) {
    UIScreen::Hide(animate);
    // Drops a completion that was never animated, so the next Show starts at the current chapter.
    // It also means a completion has to be recorded after Hide and before the following Show, or
    // it is lost.
    puzzleCompleted.Reset();
}

void UIHomeScreen::OnShowCRCompleted() {
    if (showBonusPuzzlesPopup && !UIPopup::activePopup) PopupAssistant::ShowBonusPuzzlesPopup({});
    // Cleared even when another popup is open and the bonus popup was not shown, so the request
    // does not surface at some later showing.
    showBonusPuzzlesPopup = false;
}

void UIHomeScreen::ShowThenShowBonusPuzzlesPopup() {
    // Set before Show, because OnShowCRCompleted reads the flag when the showing has finished.
    showBonusPuzzlesPopup = true;
    Show(true);
}

// ---- Completions and the progress animation ----

void UIHomeScreen::PuzzleWasCompleted(int puzzle, int bossUnlocked, int chapterUnlocked) {
    // Records what the map has to animate at the next Show and books the coins for finished map
    // words. Progress must already count this puzzle as completed; otherwise the check over each
    // word fails and no word or reward is recorded.
    Map* theMap = Map::Find();
    Progress* progress = Progress::Find();
    puzzleCompleted.Reset();
    puzzleCompleted.puzzle = puzzle;
    // Without a map the chapter is 0. The rest of the record is still kept, but the word search
    // below is skipped.
    puzzleCompleted.chapter = theMap ? theMap->GetChapterNumberForPuzzleNumber(puzzle) : 0;
    puzzleCompleted.bossUnlocked = bossUnlocked;
    puzzleCompleted.chapterUnlocked = chapterUnlocked;
    puzzleCompleted.isBoss = theMap && theMap->IsPuzzleNumberABossPuzzle(puzzle);
    // A boss puzzle finishes no map words, so the word fields keep their reset values and no coins
    // are booked.
    if (puzzleCompleted.isBoss || !theMap || !progress) return;
    // The map words this puzzle finished: every puzzle of the word is now complete.
    theMap->ForEachWordInChapter(puzzleCompleted.chapter, [&](const MapAsset::Chapter::Word& word) {
        const auto& puzzles = word.puzzles;
        // Only words that contain the puzzle just finished count; words completed earlier would
        // otherwise be paid again.
        if (std::find(puzzles.begin(), puzzles.end(), puzzle) == puzzles.end()) return;
        for (int p : puzzles)
            if (!progress->IsCompletedPuzzle(p)) return;
        // A negative index means no word yet. A puzzle shared by two words can finish both at
        // once: the first goes to word1 and the next to word2.
        if (puzzleCompleted.word1 < 0)
            puzzleCompleted.word1 = word.index;
        else
            puzzleCompleted.word2 = word.index;
    });
    // The coins are owed from this moment: held as pending now, they reach the player at the next start
    // if the app closes before the map's animation pays them.
    int words = (puzzleCompleted.word1 >= 0 ? 1 : 0) + (puzzleCompleted.word2 >= 0 ? 1 : 0);
    Economy* economy = Economy::Find();
    Currency* currency = Currency::Find();
    int reward = economy ? economy->GetMapWordReward() : 0;
    // With a map word reward of 5, one finished word adds 5 pending coins and two add 10. Nothing
    // is booked when no word was finished or the economy is missing.
    if (words > 0 && reward > 0 && currency)
        currency->AddPending(Currency::PendingId::MapWord, CurrencyType::Coins, words * reward);
}

// The split-word record has no boss and no map words, so those fields stay reset and no coins are
// booked. A number that belongs to no chapter is recorded under chapter 0.
void UIHomeScreen::PuzzleWasCompletedSH(int puzzle, int chapterUnlocked) {
    puzzleCompleted.Reset();
    puzzleCompleted.puzzle = puzzle;
    puzzleCompleted.chapter = Map2::GetChapterNumberForPuzzleNumber(puzzle).value_or(0);
    puzzleCompleted.chapterUnlocked = chapterUnlocked;
}

// Estimates how long the map's animation takes from what it has to show. On the classic map a new
// chapter together with two finished words gives 9 + 2 + 1 = 12 seconds, and a plain completion
// gives 2. The split-word map looks only at the unlocked chapter.
float UIHomeScreen::ProgressAnimationSeconds(const PuzzleCompleted& completed, bool splitWordMap) {
    if (splitWordMap) return completed.chapterUnlocked != 0 ? 11.5f : 2.0f;
    float wait = (completed.bossUnlocked != 0 || completed.chapterUnlocked != 0) ? 9.0f : 2.0f;
    if (completed.word1 >= 0) wait += 2.0f;
    if (completed.word2 >= 0) wait += 1.0f;
    return wait;
}

void UIHomeScreen::AnimateProgress() {
    // Puzzle number 0 stands for no completion, so an ordinary showing starts no animation and
    // never raises the flag.
    if (puzzleCompleted.puzzle != 0) StartCoroutine(AnimateProgressCR());
}

engine::Routine UIHomeScreen::AnimateProgressCR() {
    // While this is set, the interstitial waits, and a loaded video, a regained focus or a closed
    // popup does not refresh the map.
    isAnimatingProgress = true;
    float wait = 0.0f;
    // Only a map active in the scene is animated, which is why RefreshMaps has to run first.
    if (map && map->gameObject()->ActiveInHierarchy()) {
        if (IHomeMapView* view = ClassicMap()) view->AnimateProgress();
        // The duration is worked out here, before the record is reset below; afterwards the
        // unlocks and words would be gone.
        wait = ProgressAnimationSeconds(puzzleCompleted, false);
    }
    if (map2 && map2->gameObject()->ActiveInHierarchy()) {
        if (IHomeMapView* view = SplitWordMap()) view->AnimateProgress();
        wait = ProgressAnimationSeconds(puzzleCompleted, true);
    }
    // The chapters have read what they need.
    puzzleCompleted.Reset();
    // The views do not report when they are done, so the end is timed. Changing the length of a
    // map animation means changing ProgressAnimationSeconds as well.
    co_await engine::WaitForSeconds(wait);
    isAnimatingProgress = false;
}

engine::Routine UIHomeScreen::ShowInterstitialAdCR() {
    // With no animation running the condition is false from the start and the ad request goes
    // ahead without waiting for one.
    co_await engine::WaitWhile([this] { return isAnimatingProgress; });
    if (Interstitials* ads = Interstitials::Find()) ads->ShowInterstitialAd(InterstitialDelay);
}

void UIHomeScreen::RefreshWOTDBadge() {
    WOTD* wotd = WOTD::Find();
    ShowBadge(wotdBadge, wotd && wotd->HasWord() && !wotd->IsComplete());
}

// ---- Badges and feature buttons ----

void UIHomeScreen::RefreshBadges() {
    WOTD* wotd = WOTD::Find();
    // A language without a word list has no word of the day: no button.
    bool hasWord = wotd && wotd->HasWord();
    if (engine::Button* b = wotdButton.Get()) b->gameObject()->SetActive(hasWord);
    RefreshWOTDBadge();
    RefreshStickerBadge();
    // The slots are brought up to date before the bonus badge reads their states.
    if (BonusPuzzles* bonus = BonusPuzzles::Find()) bonus->UpdateSlots();
    RefreshBonusPuzzlesBadge();
    RefreshChapterRewardsBadge();
    RefreshMoreGames();
    // Chapter rewards can be opened only from the classic map. This relies on RefreshMaps having
    // already activated the right map.
    if (UIButton* b = chapterRewardsButton.Get()) b->Interactable(!IsSplitWordMapActive());
    // Comes last because it reads the chapter rewards and more games badges set above.
    RefreshDropdownBadge();
}

void UIHomeScreen::RefreshMoreGames() {
    // The button works once the label's catalogue has loaded.
    if (UIButton* b = moreGamesButton.Get()) b->Interactable(MoreGames::isLoaded());
    // The count is asked for only once the catalogue is loaded; until then the badge stays off.
    ShowBadge(moreGamesBadge, MoreGames::isLoaded() && MoreGames::GetNotificationCount() > 0);
}

void UIHomeScreen::OnPsiButton() {
    PlaySound("ButtonForward");
    if (UIDropdownPanel* panel = Dropdown(dropdownPanel)) panel->Hide();
}

void UIHomeScreen::OnMoreGamesButton() {
    // Checked again although the button is disabled until loading is done, so a click that still
    // arrives does nothing.
    if (!MoreGames::isLoaded()) return;
    if (Sfx* sfx = Sfx::Find()) sfx->Play("ButtonForward");
    MoreGames::Show();
    MoreGames::ResetNotificationCount();
    if (UIDropdownPanel* panel = Dropdown(dropdownPanel)) panel->Hide();
}

void UIHomeScreen::RefreshBonusPuzzlesBadge() {
    // Lit while a slot can be played now or started.
    bool any = false;
    if (BonusPuzzles* bonus = BonusPuzzles::Find())
        for (int slot = 0; slot < BonusPuzzles::NumSlots; ++slot) {
            BonusPuzzles::SlotState state = bonus->GetSlotState(slot);
            // One qualifying slot is enough to light the badge; slots in other states neither
            // light it nor turn it off.
            any = any || state == BonusPuzzles::SlotState::PlayNow ||
                  state == BonusPuzzles::SlotState::Continue || state == BonusPuzzles::SlotState::Open;
        }
    ShowBadge(bonusPuzzlesBadge, any);
}

void UIHomeScreen::RefreshChapterRewardsBadge() {
    ChapterRewards* rewards = ChapterRewards::Find();
    ShowBadge(chapterRewardsBadge, rewards && rewards->CanShowBadge());
}

engine::Routine UIHomeScreen::ChapterRewardsVideoCR() {
    // While a lucky dip waits out its half hour, the badge comes back the moment the wait is over.
    using Kind = ChapterRewards::RewardType;
    // Looks the rewards up afresh at each call, so no pointer is carried over a frame in which the
    // object might have changed.
    auto dip = [] {
        ChapterRewards* rewards = ChapterRewards::Find();
        return rewards && rewards->GetCurrentRewardType() == Kind::VideoAdLuckyDip;
    };
    // Polls once per frame and ends when the screen is hidden or the current reward is no longer a
    // lucky dip. Show starts it again.
    while (visible() && dip()) {
        ChapterRewards* rewards = ChapterRewards::Find();
        // No null check is needed: dip() has just found the object, and nothing has been awaited
        // since.
        if (rewards->GetNumVideosRemaining() > 0 && rewards->GetTimeUntilNextVideo()) {
            co_await engine::NextFrame{};
            // Catches the step from waiting to ready: the wait was still running one frame ago and
            // is over now. The badges are therefore refreshed once per wait and not on each frame.
            // Visibility and reward type are tested again because both may have changed during the
            // awaited frame.
            if (visible() && dip() && !ChapterRewards::Find()->GetTimeUntilNextVideo()) {
                RefreshChapterRewardsBadge();
                RefreshDropdownBadge();
            }
            continue;
        }
        // Yields when there is no wait to watch as well; without it the loop would spin inside a
        // single frame.
        co_await engine::NextFrame{};
    }
}

void UIHomeScreen::RefreshDropdownBadge() {
    // Asks for the badges' own active state, not the state in the hierarchy. Inside a folded
    // dropdown they are inactive in the scene, yet that is just when the outer badge has to speak
    // for them.
    bool any = (chapterRewardsBadge && chapterRewardsBadge->ActiveSelf()) ||
               (moreGamesBadge && moreGamesBadge->ActiveSelf());
    ShowBadge(dropdownBadge, any);
}

void UIHomeScreen::OnMapModeChanged(Settings::MapMode /*mode*/) {
    // A hidden screen can skip the change, since Show refreshes both maps and badges. When
    // visible, the maps go first because RefreshBadges depends on which one is active.
    if (!visible()) return;
    RefreshMaps(true);
    RefreshBadges();
}

void UIHomeScreen::OnPopupHidden(UIPopup* popup) {
    if (!visible()) return;
    UIPopups* popups = UIPopups::Find();
    // The popup is known to be non-null here, so an empty reference in popups cannot match it by
    // accident.
    if (popups && popup && static_cast<UIPopup*>(popups->bonusPuzzlesPopup.Get()) == popup) {
        if (BonusPuzzles* bonus = BonusPuzzles::Find()) bonus->UpdateSlots();
        RefreshBonusPuzzlesBadge();
    }
    if (popups && popup && static_cast<UIPopup*>(popups->chapterRewardsPopup.Get()) == popup) {
        RefreshChapterRewardsBadge();
        RefreshDropdownBadge();
    }
    // Closing any popup refreshes the map in place, as what was done in it may have changed what
    // the map shows.
    if (!isAnimatingProgress) RefreshMaps(false);
}

bool UIHomeScreen::IsSplitWordMapActive() const {
    // A single map stored in both fields counts as the classic one, so this is true only for a
    // separate split-word map that is active.
    return map2 && map2.Get() != map.Get() && map2->gameObject()->ActiveInHierarchy();
}

bool UIHomeScreen::IsDropdownPanelVisible() const {
    // The panel component knows its own state; the object's active flag is used only when there is
    // no such component.
    if (UIDropdownPanel* dropdown = Dropdown(dropdownPanel)) return dropdown->IsVisible();
    return dropdownPanel && dropdownPanel->ActiveInHierarchy();
}

void UIHomeScreen::OnDropdownButton() {
    PlaySound("ButtonForward");
    // Unfolds and folds with its tweens; a tap outside the panel folds it too.
    if (UIDropdownPanel* dropdown = Dropdown(dropdownPanel)) {
        if (dropdown->IsVisible())
            dropdown->Hide();
        else
            dropdown->Show();
    } else if (engine::GameObject* panel = dropdownPanel.Get()) {
        panel->SetActive(!panel->ActiveSelf());
    }
}

void UIHomeScreen::OnStickerCollectionButton() {
    PlaySound("ButtonForward");
    PopupAssistant::ShowStickerCollectionPopup([this] { RefreshStickerBadge(); });
}

void UIHomeScreen::RefreshStickerBadge() {
    StickerCollection* album = StickerCollection::Find();
    ShowBadge(stickerCollectionBadge, album && album->GetNumStickerGroupsWithRewardNotReceived() > 0);
}

void UIHomeScreen::OnWordOfTheDayButton() {
    PlaySound("ButtonForward");
    UIPuzzle* puzzle = UIPuzzle::Find();
    UIScreens* screens = UIScreens::Find();
    // Both are checked before either is used, so no puzzle is loaded without a screen to show it
    // on.
    if (!puzzle || !screens) return;
    // The word of the day runs on the classic puzzle screen under a fixed puzzle number of its
    // own.
    puzzle->SetPuzzle(WOTD::PuzzleNumber, false);
    screens->ShowPuzzleScreen();
}

void UIHomeScreen::OnBonusPuzzlesButton() {
    PlaySound("ButtonForward");
    PopupAssistant::ShowBonusPuzzlesPopup({});
}

void UIHomeScreen::OnChapterRewardsButton() {
    PlaySound("ButtonForward");
    PopupAssistant::ShowChapterRewardsPopup(PopupAssistant::ChapterRewardsMode::Home, {});
    // Folded away with its touch box, so the next tap reaches what it is meant for.
    if (UIDropdownPanel* dropdown = Dropdown(dropdownPanel))
        dropdown->Hide();
    else
        SetActive(dropdownPanel, false);
}

// Opens the remaining puzzles of the current chapter at no cost; shardplay selects the split-word
// chapter and its separate progress. The map is refreshed once, after the loop.
void UIHomeScreen::UnlockPuzzlesInCurrentChapter(bool shardplay) {
    Progress* progress = Progress::Find();
    if (!progress) return;
    if (!shardplay) {
        Map* theMap = Map::Find();
        if (!theMap) return;
        int chapter = progress->GetCurrentChapter();
        int boss = theMap->GetBossPuzzleNumberForChapterNumber(chapter);
        for (int i = 0, n = theMap->GetPuzzleCountForChapterNumber(chapter); i < n; ++i) {
            int puzzle = theMap->GetPuzzleNumberForChapterNumberWithIndex(chapter, i);
            // The boss stays locked: if it were unlocked here, OnPuzzleButtonClick would let the
            // player straight into it.
            if (puzzle == boss || progress->IsCompletedPuzzle(puzzle) || progress->IsUnlockedPuzzle(puzzle))
                continue;
            progress->SetUnlockedPuzzle(puzzle);
        }
        if (IHomeMapView* view = ClassicMap()) view->Refresh(false);
        return;
    }
    int chapter = progress->GetCurrentChapterSH();
    for (int i = 0, n = Map2::GetPuzzleCountForChapterNumber(chapter); i < n; ++i) {
        std::optional<int> number = Map2::GetPuzzleNumberForChapterAndIndex(chapter, i);
        // A place in the chapter may have no number, or a number the catalogue cannot play;
        // unlocking such a puzzle would offer something that cannot be opened.
        if (!number || !SHPuzzles::IsPlayable(*number)) continue;
        int puzzle = *number;
        if (progress->IsCompletedPuzzleSH(puzzle) || progress->IsUnlockedPuzzleSH(puzzle)) continue;
        progress->SetUnlockedPuzzleSH(puzzle);
    }
    if (IHomeMapView* view = SplitWordMap()) view->Refresh(false);
}

// ---- The road into a classic puzzle ----

void UIHomeScreen::OnPuzzleButtonClick(int chapterNumber, int puzzleNumber) {
    // The tutorial hears of the tap first, even if the tap then leads only to the boss message.
    if (Tutorial::isOn)
        if (Tutorial* tutorial = Tutorial::Find()) tutorial->PuzzleSelected();
    Progress* progress = Progress::Find();
    Map* theMap = Map::Find();
    // A locked boss of the current chapter gets an explanation instead of the puzzle popup. An
    // unlocked boss or a puzzle of another chapter goes on to the popup.
    if (progress && theMap && chapterNumber == progress->GetCurrentChapter() &&
        puzzleNumber == theMap->GetBossPuzzleNumberForChapterNumber(chapterNumber) &&
        !progress->IsUnlockedPuzzle(puzzleNumber)) {
        PopupAssistant::ShowBasicPopup(
            StringTable::Get("boss_popup_message", progress->GetCurrentChapter()).value_or(""), 1, false);
        return;
    }
    ShowPuzzlePopup(chapterNumber, puzzleNumber, false);
}

// Both puzzle kinds use the same popup. The answer travels from its action through Hide to
// OnPuzzlePopupResult or OnPuzzlePopupResultSH, chosen by shardplay.
void UIHomeScreen::ShowPuzzlePopup(int chapterNumber, int puzzleNumber, bool shardplay) {
    UIPopups* popups = UIPopups::Find();
    UIPuzzlePopup* popup = popups ? popups->puzzlePopup.Get() : nullptr;
    if (!popup) {
        engine::Debug::LogError("[UIHomeScreen] No puzzle popup in the scene");
        return;
    }
    // The callbacks run later, so they hold references and check them on use in case the popup or
    // the screen is gone by then.
    engine::Ref<UIPuzzlePopup> ref(popup);
    engine::Ref<UIHomeScreen> self(this);
    // Acts on the first code only, once the popup has faded out.
    auto handled = std::make_shared<bool>(false);
    // The flag is shared through a pointer, so copies of this callback still agree on whether an
    // answer was taken. A quick double tap on play therefore cannot charge twice.
    popup->SetAction([ref, self, handled, chapterNumber, puzzleNumber, shardplay](int result) {
        if (*handled) return;
        *handled = true;
        if (UIPuzzlePopup* p = ref.Get())
            p->Hide([self, chapterNumber, puzzleNumber, shardplay, result] {
                UIHomeScreen* home = self.Get();
                if (!home) return;
                if (shardplay)
                    home->OnPuzzlePopupResultSH(puzzleNumber, result);
                else
                    home->OnPuzzlePopupResult(chapterNumber, puzzleNumber, result);
            });
    });
    // The puzzle's details are set before Show, so the popup does not open with those of the
    // previous puzzle.
    popup->shardplay = shardplay;
    popup->chapterNumber = chapterNumber;
    popup->puzzleNumber = puzzleNumber;
    popup->Show();
}

void UIHomeScreen::OnPuzzlePopupResult(int /*chapterNumber*/, int puzzleNumber, int result) {
    UIPuzzle* puzzle = UIPuzzle::Find();
    UIScreens* screens = UIScreens::Find();
    switch (result) {
    case UIPuzzlePopup::REPLAY:
        Analytics::ReplayPuzzle(puzzleNumber);
        // Replay is the one case that passes true here; viewing and playing pass false.
        if (puzzle) puzzle->SetPuzzle(puzzleNumber, true);
        if (screens) screens->ShowPuzzleScreen();
        break;
    case UIPuzzlePopup::VIEW:
        Analytics::ViewPuzzle();
        if (puzzle) puzzle->SetPuzzle(puzzleNumber, false);
        if (screens) screens->ShowPuzzleScreen();
        break;
    case UIPuzzlePopup::PLAY:
        PlayPuzzle(puzzleNumber);
        break;
    default:
        break;
    }
    UnloadUnusedAssetsSoon();
}

// Opens a classic puzzle by one of two ways: a video offer if the throttle allows one, otherwise
// the token price. A cost of 0 goes straight to OpenPuzzle.
void UIHomeScreen::PlayPuzzle(int puzzleNumber) {
    Progress* progress = Progress::Find();
    VideoAdsThrottle* throttle = VideoAdsThrottle::Find();
    if (throttle && throttle->CanWatchVideoToPlayPuzzle(puzzleNumber)) {
        // The popup offered a video instead of a price: the offer is used up whatever follows.
        throttle->DidWatchVideoToPlayPuzzle();
        if (RewardedVideoHelper::CanShow(WatchVideoToPlayPlacement)) {
            engine::Ref<UIHomeScreen> self(this);
            RewardedVideoHelper::Show(
                WatchVideoToPlayPlacement,
                [self, puzzleNumber](bool started) {
                    if (UIHomeScreen* home = self.Get())
                        home->OnWatchVideoToPlayStarted(puzzleNumber, started);
                },
                [self, puzzleNumber](bool paid) {
                    if (UIHomeScreen* home = self.Get())
                        home->OnWatchVideoToPlayCompleted(puzzleNumber, paid);
                });
            // Opening is left to the two callbacks: the start callback opens the puzzle if no
            // video began, the completion callback if it was paid.
            return;
        }
        // The popup promised a video, but none can be shown now, so the puzzle is unlocked without
        // charge.
        if (progress) progress->SetUnlockedPuzzle(puzzleNumber);
        OpenPuzzle(puzzleNumber);
        return;
    }
    // The price the popup showed is the price taken (nothing for a free, opened, started or boss puzzle).
    int cost = UIPuzzlePopup::TokenCostToPlay(puzzleNumber, false);
    if (cost > 0) {
        Currency* currency = Currency::Find();
        // Missing currency counts as 0 tokens. Any positive cost then ends in the branch below,
        // which is why currency can be used without a check when the price is taken.
        int tokens = currency ? currency->tokens() : 0;
        // Having exactly the price is enough: 5 tokens at a cost of 5 leave 0 and pass, while 4
        // tokens give -1 and are refused with nothing unlocked or charged.
        if (tokens - cost < 0) {
            PopupAssistant::ShowNotEnoughCurrencyPopup(CurrencyType::Tokens, {});
            PlaySound("NotEnoughCurrency");
            return;
        }
        if (progress) progress->SetUnlockedPuzzle(puzzleNumber);
        FacebookConnect::ProgressUpdated();
        currency->DecreaseBy(CurrencyType::Tokens, cost);
    }
    OpenPuzzle(puzzleNumber);
}

void UIHomeScreen::OpenPuzzle(int puzzleNumber) {
    if (UIPuzzle* puzzle = UIPuzzle::Find()) puzzle->SetPuzzle(puzzleNumber, false);
    if (UIScreens* screens = UIScreens::Find()) screens->ShowPuzzleScreen();
}

void UIHomeScreen::OnWatchVideoToPlayStarted(int puzzleNumber, bool started) {
    if (started) {
        // Touches are blocked and the music is muted for the length of the video;
        // OnWatchVideoToPlayCompleted undoes both.
        BlocksRaycasts(false);
        if (Music* music = Music::Find()) music->Mute();
        return;
    }
    // No video after all: the puzzle opens free.
    if (Progress* progress = Progress::Find()) progress->SetUnlockedPuzzle(puzzleNumber);
    OpenPuzzle(puzzleNumber);
}

void UIHomeScreen::OnWatchVideoToPlayCompleted(int puzzleNumber, bool paid) {
    // A video that was not paid leaves the puzzle locked and the player on the home screen. Music
    // and touches are restored below in either case.
    if (paid) {
        if (Progress* progress = Progress::Find()) progress->SetUnlockedPuzzle(puzzleNumber);
        OpenPuzzle(puzzleNumber);
    }
    if (Music* music = Music::Find()) music->Unmute();
    BlocksRaycasts(true);
}

// ---- The road into a split-word puzzle ----

void UIHomeScreen::OnPuzzleButtonClickSH(int chapterNumber, int puzzleNumber) {
    // Split-word puzzles have no boss check, so a tap leads straight to the popup.
    ShowPuzzlePopup(chapterNumber, puzzleNumber, true);
}

void UIHomeScreen::OnPuzzlePopupResultSH(int puzzleNumber, int result) {
    UIPuzzle2* puzzle = UIPuzzle2::Find();
    UIScreens* screens = UIScreens::Find();
    if (result == UIPuzzlePopup::REPLAY) {
        Analytics::ReplayPuzzleSH(puzzleNumber);
        // The screen changes only if Init succeeds; otherwise the player stays on the map.
        if (puzzle && puzzle->Init(puzzleNumber, true) && screens) screens->ShowPuzzleScreen2();
    } else if (result == UIPuzzlePopup::PLAY) {
        PlayPuzzleSH(puzzleNumber);
    }
    UnloadUnusedAssetsSoon();
}

void UIHomeScreen::PlayPuzzleSH(int puzzleNumber) {
    Progress* progress = Progress::Find();
    if (!progress) return;
    // A number the catalogue lacks is told as such before anything is charged.
    if (!SHPuzzles::IsPlayable(puzzleNumber)) {
        UIPuzzle2::ShowUnavailable(puzzleNumber);
        return;
    }
    // The price the popup showed is the price taken (nothing for an opened or started puzzle).
    int cost =
        progress->IsUnlockedPuzzleSH(puzzleNumber) ? 0 : UIPuzzlePopup::TokenCostToPlay(puzzleNumber, true);
    if (cost > 0) {
        Currency* currency = Currency::Find();
        Economy* economy = Economy::Find();
        int tokens = currency ? currency->tokens() : 0;
        if (tokens - cost < 0) {
            // The video is offered only if its reward covers the gap. With 3 tokens and a cost of
            // 10 the gap is 7, so a reward of 7 or more gets the offer and a smaller one gets the
            // plain message.
            if (economy && economy->GetVideoTokenReward() >= cost - tokens &&
                PopupAssistant::CanShowWatchVideoToPlayPopup()) {
                engine::Ref<UIHomeScreen> self(this);
                PopupAssistant::ShowWatchVideoToPlayPopup(
                    [self, puzzleNumber, cost](PopupAssistant::WatchVideoToPlayPopupResult answer) {
                        if (UIHomeScreen* home = self.Get())
                            home->OnWatchVideoToPlayResultSH(puzzleNumber, cost, answer);
                    });
            } else {
                PopupAssistant::ShowNotEnoughCurrencyPopup(CurrencyType::Tokens, {});
            }
            PlaySound("NotEnoughCurrency");
            return;
        }
        // From here the puzzle counts as unlocked, so opening it again costs 0.
        progress->SetUnlockedPuzzleSH(puzzleNumber);
        FacebookConnect::ProgressUpdated();
        currency->DecreaseBy(CurrencyType::Tokens, cost);
    }
    OpenPuzzleSH(puzzleNumber);
}

void UIHomeScreen::OpenPuzzleSH(int puzzleNumber) {
    UIPuzzle2* puzzle = UIPuzzle2::Find();
    UIScreens* screens = UIScreens::Find();
    if (puzzle && puzzle->Init(puzzleNumber, false) && screens) screens->ShowPuzzleScreen2();
}

// Finishes the purchase that PlayPuzzleSH put off, with the cost it worked out then. Answers other
// than the two handled here unlock and charge nothing.
void UIHomeScreen::OnWatchVideoToPlayResultSH(int puzzleNumber, int cost,
                                              PopupAssistant::WatchVideoToPlayPopupResult answer) {
    using Result = PopupAssistant::WatchVideoToPlayPopupResult;
    if (answer == Result::GetMore) {
        PopupAssistant::ShowCurrencyPopup(CurrencyType::Tokens);
    } else if (answer == Result::VideoCompleted) {
        // The video has paid its tokens; the puzzle takes its price from them.
        if (Progress* progress = Progress::Find()) progress->SetUnlockedPuzzleSH(puzzleNumber);
        // With 3 tokens, a video reward of 8 and a cost of 10, the player holds 11 by now and
        // keeps 1. The offer was made only when the reward covered the gap.
        if (Currency* currency = Currency::Find()) currency->DecreaseBy(CurrencyType::Tokens, cost);
        OpenPuzzleSH(puzzleNumber);
    }
    UnloadUnusedAssetsSoon();
}
