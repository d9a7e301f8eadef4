/*
 * Decides when the home screen may ask the player to rate the game, and acts on the answer. Start
 * loads the saved answers and subscribes to screen changes; an animated showing of the home screen
 * starts TriggerCR, which waits and tests again before it calls ShowPopup. The answer comes back
 * through OnPopupResult, which writes appVersion, neverShow or when, and CanShow reads those same
 * fields the next time. The reward picked by GenerateReward stays in rewardType and rewardAmount
 * until GiveReward pays it, so it has to be picked before the answer arrives.
 */
#include "economy/AskForReview.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/device/App.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIScreens.h"
#include "ui/PopupAssistant.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopup.h"
#include "ui/UIRewardAmountSpawner.h"

#include "platform/store/StoreService.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/gui/Gui.h"

#include <string_view>

namespace {
UIHomeScreen* HomeScreen() {
    UIScreens* screens = UIScreens::Find();
    return screens ? screens->homeScreen.Get() : nullptr;
}
} // namespace

void AskForReview::Start() {
    Singleton<AskForReview>::Start();
    gameConfigData = GameConfigData{};
    // Without a store, the default object made with the component stays in use, so the rest of the
    // class can still read and write its fields.
    if (GameSave* store = GameSave::Instance()) {
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, false);
        store->Load(gameSaveData.get());
    } else {
        engine::Debug::LogError(
            "[AskForReview] No save store: the prompt's answers are kept for this run only");
    }
    // An update makes an accepted prompt eligible again.
    if (gameSaveData->appVersion && *gameSaveData->appVersion != App::version()) {
        // Only the accepted version is cleared; neverShow and when are left alone, so a "never"
        // outlives an update.
        gameSaveData->appVersion.reset();
        Save();
    }
    // The flag only keeps the subscription from being made: the automatic prompt stops, while
    // ShowPopup still works when called directly.
    bool disabled = false;
    if (!(RemoteConfig::TryGetValue("disable_askforreview", disabled) && disabled))
        UIScreen::onShowScreen.Subscribe(this, [this](UIScreen* s, bool a) { OnShowScreen(s, a); });
    if (RemoteConfig::FirebaseContainsKey("afr_minPuzzles"))
        gameConfigData.minPuzzles =
            static_cast<int>(RemoteConfig::FirebaseGetLong("afr_minPuzzles", gameConfigData.minPuzzles));
}

bool AskForReview::CanShow() const {
    if (Tutorial::isOn || !gameConfigData.active || gameSaveData->neverShow) return false;
    if (gameSaveData->appVersion && *gameSaveData->appVersion == App::version()) return false;
    if (engine::DateTime::Now() < gameSaveData->when) return false;
    // Without a Progress object the prompt is refused. The minimum is inclusive: with the default
    // of 5, four completed puzzles refuse and five pass.
    Progress* progress = Progress::Find();
    return progress && progress->GetTotalNumCompletedPuzzles() >= gameConfigData.minPuzzles;
}

void AskForReview::GenerateReward() {
    bool tokensReward = false;
    Map* map = Map::Find();
    Economy* economy = Economy::Find();
    Progress* progress = Progress::Find();
    Currency* currency = Currency::Find();
    // Stuck behind tokens: tokens help most.
    if (map && economy && map->GetNumTokenLockedPuzzlesForCurrentChapter() > 0 &&
        economy->GetAffordablePuzzleInCurrentChapter() == 0)
        tokensReward = true;
    // The balance must be strictly above the threshold: in chapter 4, 301 coins give 20 tokens and
    // 300 coins give 200 coins, unless the test above has already chosen tokens.
    if (progress && currency && progress->GetCurrentChapter() != 1 &&
        currency->coins() > gameConfigData.coinThreshold)
        tokensReward = true;
    rewardType = tokensReward ? CurrencyType::Tokens : CurrencyType::Coins;
    rewardAmount = tokensReward ? gameConfigData.tokens : gameConfigData.coins;
}

// CanShow is tested here before a coroutine is started, and again at the end of TriggerCR, because
// the answer can change during the wait.
void AskForReview::OnShowScreen(UIScreen* screen, bool animate) {
    if (!animate || !screen || screen != HomeScreen() || !CanShow()) return;
    StartCoroutine(TriggerCR());
}

engine::Routine AskForReview::TriggerCR() {
    co_await engine::WaitForSeconds(2.0f);
    // The home screen is looked up again after each suspension instead of being held across it; if
    // there is none, the loop ends.
    while (UIHomeScreen* home = HomeScreen()) {
        if (!home->isAnimatingProgress) break;
        co_await engine::NextFrame();
    }
    // The test for more than 2 keeps out a count of 0, which also divides by 3: counts 3 and 6
    // pass, 0 and 4 don't. The player may have left the screen or opened a popup during the wait,
    // so both are checked only now.
    UIHomeScreen* home = HomeScreen();
    if (home && home->visible() && home->showCount > 2 && home->showCount % 3 == 0 && !UIPopup::activePopup &&
        CanShow())
        ShowPopup();
}

void AskForReview::ShowPopup() {
    // The answer can arrive long after this call, so the callback holds a Ref and does nothing if
    // the component can no longer be reached.
    engine::Ref<AskForReview> self(this);
    PopupAssistant::ShowAskForReviewPopup([self](PopupAssistant::AskForReviewPopupResult result) {
        if (AskForReview* review = self.Get()) review->OnPopupResult(static_cast<int>(result));
    });
}

void AskForReview::OnPopupResult(int result) {
    switch (static_cast<PopupAssistant::AskForReviewPopupResult>(result)) {
    case PopupAssistant::AskForReviewPopupResult::Ok:
        // The version is saved first, so CanShow already refuses this version by the time the
        // reward is paid and the store opens.
        SetVersion();
        GiveReward();
        OpenStorePage();
        break;
    case PopupAssistant::AskForReviewPopupResult::Never:
        NeverShowAgain();
        break;
    case PopupAssistant::AskForReviewPopupResult::Later:
    case PopupAssistant::AskForReviewPopupResult::Cancel:
        SetWhen();
        break;
    }
}

std::string AskForReview::DefaultStorePage() {
    return "market://details?id=" + engine::Application::Identifier();
}

bool AskForReview::OpenStorePage() const {
    std::string page = RemoteConfig::FirebaseContainsKey("afr_storePage")
                           ? RemoteConfig::FirebaseGetString("afr_storePage", "")
                           : std::string();
    // A page from remote configuration replaces the game's own only when it is a web page.
    if (!page.empty() && std::string_view(page).substr(0, 8) != "https://") {
        engine::Debug::LogWarning("[AskForReview] The configured store page is not an https address; the "
                                  "game's own page opens instead");
        page.clear();
    }
    if (page.empty()) page = DefaultStorePage();
    platform::StoreService* store = platform::StoreService::Instance();
    if (!store) {
        engine::Debug::LogWarning("[AskForReview] No store service; the page was not opened");
        return false;
    }
    return store->OpenStorePage(page);
}

void AskForReview::NeverShowAgain() {
    gameSaveData->neverShow = true;
    Save();
}

void AskForReview::SetVersion() {
    gameSaveData->appVersion = App::version();
    Save();
}

void AskForReview::SetWhen() {
    // A "later" at 09:00 stores 21:00 the same day; CanShow refuses only times before that, so
    // 21:00 itself passes.
    gameSaveData->when = engine::DateTime::Now().AddHours(LaterHours);
    Save();
}

void AskForReview::GiveReward() {
    // The balance is raised here directly and does not wait for the coroutine started next.
    if (Currency* currency = Currency::Find()) currency->IncreaseBy(rewardType, rewardAmount);
    StartCoroutine(UIRewardAmountSpawner::Spawn(0, rewardType, rewardAmount));
}

void AskForReview::Save() {
    GameSaveObjectExtensions::Save(gameSaveData.get(), false);
}

void AskForReview::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    Gui::BeginArea(rect);
    Gui::Label(std::string("Can show: ") + (CanShow() ? "True" : "False"),
               GuiOptions::Size(rect.width, rect.height * 0.05f));
    // The button skips CanShow, so the popup can be opened even while the label reads False.
    if (Gui::Button("Show", GuiOptions::Size(rect.width / 2, rect.height * 0.06f))) ShowPopup();
    Gui::EndArea();
}
