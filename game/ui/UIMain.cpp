/*
 * Subscribes to the static events of the menu bar, the popups and the support attachments, and
 * turns each into a popup, a sound, a screen change or a grant. Work that has to wait runs as
 * coroutines: start-up hides the screens before it picks one, and attachments wait for the support
 * session to end. A grant goes through two stages, payment and then chapter jumps, and its mark is
 * saved after each, so that a restart resumes at the right one. Services are looked up at the
 * point of use and mostly checked for null, so a missing one skips its part of the work.
 */
#include "ui/UIMain.h"

#include "ads/Ads.h"
#include "economy/Currency.h"
#include "economy/WOTD.h"
#include "foundation/Settings.h"
#include "foundation/audio/Sfx.h"
#include "foundation/helpers/DateTimeExtensions.h"
#include "foundation/helpers/JsonHelper.h"
#include "foundation/save/GameSave.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "online/FacebookConnect.h"
#include "online/HSX.h"
#include "online/MoreGames.h"
#include "online/PlayFabAssistant.h"
#include "online/PlayFabPlayer.h"
#include "puzzle/BonusPuzzles.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIPuzzleScreen2.h"
#include "puzzle/UIScreens.h"
#include "telemetry/InternalAnalytics.h"
#include "ui/IHomeMapView.h"
#include "ui/PopupAssistant.h"
#include "ui/SaveTroubleNotice.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIMenuBar.h"
#include "ui/UIPopup.h"
#include "ui/UIRewardAmountSpawner.h"

#include "engine/app/SystemInfo.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Without an Sfx object the call does nothing, so callers need no check of their own.
void PlaySound(const char* name) {
    if (Sfx* sfx = Sfx::Find()) sfx->Play(name);
}

// The saved records that go with a help view, under their short names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kMetaRecords{{
    {"BonusPuzzles.4", "BonusPuzzles"},
    {"ChapterRewards", "ChapterRewards"},
    {"Currency.5", "Currency"},
    {"DailyReward.1", "DailyReward"},
    {"Economy.1", "Economy"},
    {"Progress.8", "Progress"},
    {"Settings.3", "Settings"},
    {"StickerCollection.1", "StickerCollection"},
    {"UIPuzzle.3", "UIPuzzle"},
    {"UIPuzzle2", "UIPuzzle2"},
    {"VideoAdsThrottle.1", "VideoAdsThrottle"},
    {"WOTD.1", "WOTD"},
}};

} // namespace

// ---- Start ----

void UIMain::Start() {
    Singleton::Start();
    // A system that is already set is kept; the search among the children is only the fallback.
    if (!eventSystem) eventSystem = gameObject()->GetComponentInChildren<engine::EventSystem>(true);
    // The root lives for the whole run; the subscriptions end with it all the same, so nothing calls a
    // root that is gone.
    tokens_.Add(UIMenuBar::onModeButtonClick, [this] { OnMenuBarModeButtonClick(); });
    tokens_.Add(UIMenuBar::onHomeButtonClick, [this] { OnMenuBarHomeButtonClick(); });
    tokens_.Add(UIMenuBar::onSettingsButtonClick, [this] { OnMenuBarSettingsButtonClick(); });
    tokens_.Add(UIMenuBar::onTokensButtonClick, [this] { OnMenuBarTokensButtonClick(); });
    tokens_.Add(UIMenuBar::onCoinsButtonClick, [this] { OnMenuBarCoinsButtonClick(); });
    tokens_.Add(UIPopup::onInvokedAction,
                [this](UIPopup* popup, int result) { OnPopupInvokedAction(popup, result); });
    tokens_.Add(
        HSXAttachment::OnAttachmentEvent,
        [this](const HSXAttachment::OnAttachmentEventParameters& p) { HSXAttachment_OnAttachmentEvent(p); });
    // Grants a kill interrupted land now, once.
    if (HSXAttachment* attachments = HSXAttachment::Instance())
        for (const HSXAttachment::Pending& pending : attachments->saveData.pending)
            StartCoroutine(DealWithJson(pending.json, pending.fileId, pending.paid));
    // Started after the subscriptions above, so the menu bar, popup and attachment handlers are in
    // place before the first screen shows.
    StartCoroutine(StartCR());
}

void UIMain::OnDestroy() {
    // The handlers capture a raw this, so they have to be gone before the object is. The currency
    // log's handler sits in the same list and goes with them.
    tokens_.Clear();
    Singleton::OnDestroy();
}

// All three conditions are needed: chapter 1 alone also fits a player who has opened the
// tutorial's puzzle and left it. ShowFirstScreen unlocks that puzzle, which ends the new-player
// state.
bool UIMain::IsNewPlayer(const Progress& progress) {
    return progress.GetCurrentChapter() == 1 && !progress.IsUnlockedPuzzle(TutorialPuzzle) &&
           !progress.IsCompletedPuzzle(TutorialPuzzle);
}

engine::Routine UIMain::StartCR() {
    // The order matters: wait, hide all three screens without animation, let a frame pass, then
    // show one. Showing first would let the hides below take the chosen screen away again.
    co_await engine::WaitForSeconds(0.5f);
    if (UIScreens* screens = UIScreens::Find()) {
        if (UIScreen* s = screens->homeScreen.Get()) s->Hide(false);
        if (UIScreen* s = screens->puzzleScreen.Get()) s->Hide(false);
        if (UIScreen* s = screens->puzzleScreen2.Get()) s->Hide(false);
    }
    co_await engine::NextFrame{};
    ShowFirstScreen();
    if (!GetComponent<SaveTroubleNotice>()) gameObject()->AddComponent<SaveTroubleNotice>();
    // Currency changes are logged once the support desk is up; earlier ones are not.
    co_await engine::WaitUntil([] { return HSX::Instance() && HSX::Instance()->IsInitialised(); });
    // Guards against a second subscription, which would log each balance change twice if this
    // routine ran again.
    if (!currencyLogSubscribed_) {
        currencyLogSubscribed_ = true;
        tokens_.Add(Currency::onBalanceChanged,
                    [this](CurrencyType t, int f, int to) { Currency_onBalanceChanged(t, f, to); });
    }
}

void UIMain::ShowFirstScreen() {
    UIScreens* screens = UIScreens::Find();
    Progress* progress = Progress::Find();
    if (!screens) {
        engine::Debug::LogError("[UIMain] No screens to show");
        return;
    }
    // Without a Progress object nobody counts as new, and the home screen is shown.
    if (progress && IsNewPlayer(*progress)) {
        if (Tutorial* tutorial = Tutorial::Find()) tutorial->Begin();
        // Has to come after the IsNewPlayer test, which it turns false. Once the unlock is saved,
        // a player who leaves in the middle of the tutorial puzzle starts on the home screen next
        // time.
        progress->SetUnlockedPuzzle(TutorialPuzzle);
        if (UIPuzzle* puzzle = UIPuzzle::Find()) puzzle->SetPuzzle(TutorialPuzzle, false);
        if (UIScreen* s = screens->puzzleScreen.Get()) s->Show(false);
        return;
    }
    if (UIScreen* s = screens->homeScreen.Get()) s->Show(false);
}

// ---- Input switch ----

engine::EventSystem* UIMain::SwitchedSystem() {
    // The root's own system comes first, so switching off and on again reaches the same object
    // whichever system is current at the time.
    if (UIMain* main = UIMain::Find(); main && main->eventSystem) return main->eventSystem.Get();
    // Without a root, the current system; kept, since a switched-off system is no longer current.
    if (engine::EventSystem* current = engine::EventSystem::Current()) lastSystem_ = current;
    return lastSystem_.Get();
}

void UIMain::EventSystemEnabled(bool enabled) {
    if (engine::EventSystem* system = SwitchedSystem()) system->Enabled(enabled);
}

bool UIMain::IsEventSystemEnabled() {
    // With no system to ask, input counts as off.
    engine::EventSystem* system = SwitchedSystem();
    return system && system->Enabled();
}

// ---- Top bar ----

void UIMain::OnMenuBarModeButtonClick() {
    if (Settings* settings = Settings::Find()) settings->ToggleMapMode();
}

void UIMain::OnMenuBarHomeButtonClick() {
    PopupAssistant::ShowBasicPopup(StringTable::Get("quit_puzzle").value_or(""), 2, true, std::nullopt,
                                   std::nullopt, [](PopupAssistant::BasicPopupResult result) {
                                       // Any answer but Ok leaves the player in the puzzle.
                                       if (result != PopupAssistant::BasicPopupResult::Ok) return;
                                       if (UIScreens* screens = UIScreens::Find()) screens->ShowHomeScreen();
                                   });
}

void UIMain::OnMenuBarSettingsButtonClick() {
    // The popup answers later, when this root may be gone, so the callback holds a Ref and checks
    // it instead of capturing this.
    engine::Ref<UIMain> self(this);
    PopupAssistant::ShowSettingsPopup([self](PopupAssistant::SettingsPopupResult result) {
        using R = PopupAssistant::SettingsPopupResult;
        UIMain* main = self.Get();
        if (!main) return;
        // Only a text the table holds is shown.
        auto message = [](const char* id) {
            if (std::optional<std::string> text = StringTable::Get(id))
                PopupAssistant::ShowBasicPopup(*text, 1, false);
        };
        // Only the three sign-in and sign-out results show a message; the others open something,
        // switch the map mode or, for Cancel, do nothing.
        switch (result) {
        case R::FacebookConnectSucceeded:
            message("sign_in_success");
            break;
        case R::FacebookConnectFailed:
            message("sign_in_fail");
            break;
        case R::FacebookDisconnectSucceeded:
            message("sign_out_success");
            break;
        case R::MoreApps:
            MoreGames::Show();
            MoreGames::ResetNotificationCount();
            break;
        case R::Credits:
            PopupAssistant::ShowCreditsPopup({});
            break;
        case R::Help:
            main->ShowHelp();
            break;
        case R::DeleteAccount:
            main->ShowConversationForDeleteAccount();
            break;
        case R::Language:
            PopupAssistant::ShowLanguagePopup({});
            break;
        case R::MapMode:
            if (Settings* settings = Settings::Find()) settings->ToggleMapMode();
            break;
        case R::Cancel:
            break;
        }
    });
}

void UIMain::OnMenuBarTokensButtonClick() {
    PopupAssistant::ShowCurrencyPopup(CurrencyType::Tokens);
}

void UIMain::OnMenuBarCoinsButtonClick() {
    PopupAssistant::ShowCurrencyPopup(CurrencyType::Coins);
}

void UIMain::OnPopupInvokedAction(UIPopup* popup, int result) {
    bool back = result == UIPopup::CLOSE;
    // A basic popup has result codes of its own, so for that type the answer is worked out afresh
    // from its CLOSE and CANCEL. In other popups only UIPopup::CLOSE sounds like going back.
    if (dynamic_cast<UIBasicPopup*>(popup))
        back = result == UIBasicPopup::CLOSE || result == UIBasicPopup::CANCEL;
    PlaySound(back ? "ButtonBack" : "ButtonForward");
}

// ---- Support desk ----

UIMain::Metadata UIMain::CreateMeta(const std::string& context, const std::vector<std::string>* extraTags) {
    using Toolbox::DateTimeExtensions;
    // Each field copes with a missing service: dates fall back to now, counts to 0 and texts to
    // empty, so a help view can open even when parts of the game are absent. Only the PlayFab id
    // is left out altogether when there is none.
    Metadata meta;
    meta.emplace_back("Context", context);
    InternalAnalytics* stats = InternalAnalytics::Find();
    meta.emplace_back("Launch", DateTimeExtensions::ToStringEnglishGB(stats ? stats->GetRecentLaunch(0)
                                                                            : engine::DateTime::Now()));
    meta.emplace_back("When", DateTimeExtensions::ToStringEnglishGB(engine::DateTime::Now()));
    WOTD* wotd = WOTD::Find();
    meta.emplace_back("WOTD word", wotd ? wotd->GetLetters() : std::string());
    if (GameSave* save = GameSave::Find()) {
        engine::KeyValueStore* store = engine::KeyValueStore::Instance();
        // Walks the keys the save knows and copies those listed in kMetaRecords, so "Currency.5"
        // is sent as "Currency". The match is exact: a record saved under a new key drops out of
        // the metadata without any error until the table is changed too.
        save->ForEachKey([&](const std::string& key, const std::string& storeKey) {
            for (const auto& [own, shortName] : kMetaRecords)
                if (key == own)
                    meta.emplace_back(std::string(shortName), store ? store->GetString(storeKey) : "");
        });
    }
    BonusPuzzles* bonus = BonusPuzzles::Find();
    // Completed, found and total, in that order: 3 completed and 5 found out of 20 reads "3/5/20".
    meta.emplace_back("Bonus puzzle info",
                      engine::Format("{0}/{1}/{2}", bonus ? bonus->GetNumPuzzlesCompleted() : 0,
                                     bonus ? bonus->GetNumPuzzlesFound() : 0,
                                     bonus ? bonus->GetNumBonusPuzzles() : 0));
    meta.emplace_back("First launch", DateTimeExtensions::ToStringEnglishGB(stats ? stats->GetFirstLaunch()
                                                                                  : engine::DateTime::Now()));
    meta.emplace_back("Day count", std::to_string(stats ? stats->GetDayCount() : 0));
    meta.emplace_back("Localisation.Language",
                      Localisation::SystemLanguageToString(Localisation::Language()));
    if (auto id = PlayFabAssistant::PlayFabId()) meta.emplace_back("PlayFab id", *id);
    if (HSX* hsx = HSX::Instance()) {
        // The tags live on the shared desk object, so they are cleared on each call. Otherwise the
        // tag of a delete-account conversation would still be attached to the next ordinary help
        // view.
        hsx->tags.clear();
        if (extraTags) hsx->tags.insert(hsx->tags.end(), extraTags->begin(), extraTags->end());
    }
    return meta;
}

void UIMain::ShowSingleFAQ(const std::string& id, const std::string& context) {
    HSX* hsx = HSX::Instance();
    if (!hsx) return;
    // Set before the view is opened, and rebuilt on every call, so the view goes out with the
    // current state and not that of an earlier one.
    hsx->customMetadata = CreateMeta(context);
    hsx->ShowSingleFAQ(id);
}

void UIMain::ShowHelp(const std::string& /*singleFAQId*/) {
    HSX* hsx = HSX::Instance();
    if (!hsx) return;
    hsx->customMetadata = CreateMeta("Settings/Help");
    hsx->ShowFAQs();
}

void UIMain::ShowConversationForDeleteAccount() {
    HSX* hsx = HSX::Instance();
    if (!hsx) return;
    // This tag is what sets the conversation apart from other help requests; CreateMeta puts it on
    // the desk before the conversation opens.
    std::vector<std::string> tags{"dataprotection"};
    hsx->customMetadata = CreateMeta("Settings/DeleteAccount", &tags);
    hsx->ShowConversation();
}

// ---- Currency log ----

std::optional<std::string> UIMain::CurrencyLogText(int from, int to) {
    if (from == to) return std::nullopt;
    // Widened before subtracting, since the difference of two ints can overflow an int. The sign
    // is written separately from the size, so a fall from 525 to 500 reads "525-25=500".
    long long change = static_cast<long long>(to) - from;
    return std::to_string(from) + (change > 0 ? "+" : "-") + std::to_string(change > 0 ? change : -change) +
           "=" + std::to_string(to);
}

void UIMain::Currency_onBalanceChanged(CurrencyType type, int from, int to) {
    std::optional<std::string> text = CurrencyLogText(from, to);
    HSX* hsx = HSX::Instance();
    if (!text || !hsx) return;
    // Two labels only: whatever is not Coins is logged as Tokens, so a further currency type would
    // need its own case here.
    hsx->LogEvent(type == CurrencyType::Coins ? "Coins" : "Tokens", *text, CurrencyLogMaxEntries);
}

// ---- Attachments ----

void UIMain::HSXAttachment_OnAttachmentEvent(const HSXAttachment::OnAttachmentEventParameters& parameters) {
    // Both outcomes start a routine that waits for the session to end, and the CloseSession below
    // is what lets it go on. The false marks the grant as not yet paid.
    if (parameters.success) StartCoroutine(DealWithJson(parameters.json, parameters.fileId, false));
    if (!parameters.success) StartCoroutine(TellRefusalCR(parameters.refusal));
    if (HSX* hsx = HSX::Instance()) hsx->CloseSession();
}

const char* UIMain::RefusalTextId(HSXAttachment::Refusal refusal) {
    switch (refusal) {
    case HSXAttachment::Refusal::AlreadyUsed:
        return "support_link_used";
    case HSXAttachment::Refusal::Unreachable:
        return "support_link_unreachable";
    // Every refusal other than the two above gets the general bad-link text, including any added
    // later.
    default:
        return "support_link_bad";
    }
}

// The desk closes on a refused link too; once it has, the player is told why.
engine::Routine UIMain::TellRefusalCR(HSXAttachment::Refusal refusal) {
    // Ends at once when there is no desk object or no open session.
    co_await engine::WaitWhile([] { return HSX::Instance() && HSX::Instance()->IsSessionActive(); });
    PopupAssistant::ShowBasicPopup(StringTable::Get(RefusalTextId(refusal)).value_or(""), 1, false);
}

// The grant lands once the player is back in the game, after the desk has closed.
engine::Routine UIMain::DealWithJson(std::string json, std::string fileId, bool paid) {
    co_await engine::WaitWhile([] { return HSX::Instance() && HSX::Instance()->IsSessionActive(); });
    // Decides between the two stages. A paid attachment must not go through
    // HS_OnClickedJsonAttachmentEvent again, or its coins and tokens would be added twice.
    if (!paid) {
        HS_OnClickedJsonAttachmentEvent(json, fileId, 1);
        co_return;
    }
    // Paid before a restart: only the jumps are left.
    std::optional<HelpshiftAttachmentObject> grant =
        Toolbox::JsonHelper::DeserializeJson<HelpshiftAttachmentObject>(json);
    // If the text can't be read, both chapters are 0; JumpsCR then moves nobody and just marks the
    // file used, so it does not come back at every start.
    StartCoroutine(JumpsCR(grant ? grant->gotoChapter : 0, grant ? grant->gotoMixUpChapter : 0, fileId));
}

int UIMain::Capped(int amount) {
    // The amounts come from outside the game, so they are forced into 0 to MaxGrant: -50 becomes
    // 0, and anything above MaxGrant becomes MaxGrant.
    return std::clamp(amount, 0, MaxGrant);
}

void UIMain::FlushGrant() {
    // With a GameSave, the prefs are saved first and the end-of-frame pass follows at once;
    // without one, only the key-value store is flushed.
    if (GameSave* save = GameSave::Find()) {
        save->SavePrefs();
        save->EndOfFramePass();
    } else if (engine::KeyValueStore* store = engine::KeyValueStore::Instance()) {
        store->Flush();
    }
}

bool UIMain::HS_OnClickedJsonAttachmentEvent(const std::string& json, const std::string& id, int clicks) {
    // Only the first click on an attachment pays; DealWithJson passes 1.
    if (clicks > 1) return false;
    HSXAttachment* attachments = HSXAttachment::Instance();
    std::optional<HelpshiftAttachmentObject> grant =
        Toolbox::JsonHelper::DeserializeJson<HelpshiftAttachmentObject>(json);
    if (!grant) {
        // Nothing in it can be paid: it is used up as it is.
        engine::Debug::LogWarning("[UIMain] A support attachment held no grant");
        if (attachments && !id.empty()) {
            attachments->MarkUsed(id);
            FlushGrant();
        }
        return false;
    }
    Currency* currency = Currency::Find();
    // Capped before the test, so a negative amount turns into 0 and is skipped rather than taken
    // from the balance. The spawner runs as its own coroutine, so the flush below does not wait
    // for it.
    if (int coins = Capped(grant->addCoins); coins > 0 && currency) {
        currency->IncreaseBy(CurrencyType::Coins, coins);
        StartCoroutine(UIRewardAmountSpawner::Spawn(0, CurrencyType::Coins, coins));
    }
    if (int tokens = Capped(grant->addTokens); tokens > 0 && currency) {
        currency->IncreaseBy(CurrencyType::Tokens, tokens);
        StartCoroutine(UIRewardAmountSpawner::Spawn(0, CurrencyType::Tokens, tokens));
    }
    if (grant->disableAds)
        if (Ads* ads = Ads::Find()) ads->DisableAdsPermanently();
    const bool jumps = grant->gotoChapter > 0 || grant->gotoMixUpChapter > 0;
    // The payment and the mark in one flush: a kill leaves either both or neither.
    if (attachments && !id.empty()) {
        // MarkPaid records that the currency part is done while the jumps are still owed, so a
        // restart takes the paid road in DealWithJson. With no jumps the attachment is finished
        // here.
        if (jumps)
            attachments->MarkPaid(id);
        else
            attachments->MarkUsed(id);
    }
    FlushGrant();
    // Started after the flush because a jump may wait a long time for the player to reach the home
    // screen, and the payment must not depend on that.
    if (jumps) StartCoroutine(JumpsCR(grant->gotoChapter, grant->gotoMixUpChapter, id));
    return true;
}

engine::Routine UIMain::JumpsCR(int chapter, int mixUpChapter, std::string fileId) {
    // The classic jump finishes before the mix-up one starts. The file is marked used even when
    // both were skipped. If the game is killed before the mark, the jumps run again at the next
    // start, where a chapter already reached is skipped.
    if (chapter > 0) co_await GotoChapterCR(chapter);
    if (mixUpChapter > 0) co_await GotoChapterMixUpCR(mixUpChapter);
    if (HSXAttachment* attachments = HSXAttachment::Instance(); attachments && !fileId.empty()) {
        attachments->MarkUsed(fileId);
        FlushGrant();
    }
}

bool UIMain::CanMovePlayerNow() {
    UIScreens* screens = UIScreens::Find();
    UIHomeScreen* home = screens ? screens->homeScreen.Get() : nullptr;
    HSX* hsx = HSX::Instance();
    // A move needs the home screen showing, no popup open and no support session, so the maps
    // don't change under a puzzle or a dialog. The jump routines wait until this holds.
    return home && home->visible() && !UIPopup::activePopup && !(hsx && hsx->IsSessionActive());
}

engine::Routine UIMain::GotoChapterCR(int chapter) {
    Progress* progress = Progress::Find();
    Map* theMap = Map::Find();
    // A jump only goes forward: a player in chapter 7 sent to chapter 5 stays put. A target past
    // the last chapter is dropped rather than cut down to it, and so is any jump during the
    // tutorial.
    if (Tutorial::isOn || PlayFabPlayer::CurrentPlayer() || !progress || !theMap ||
        progress->GetCurrentChapter() >= chapter || chapter > theMap->GetChapterCount())
        co_return;
    co_await engine::WaitUntil([] { return CanMovePlayerNow(); });
    // Looked up again because the wait can be long and the old pointer may no longer hold.
    progress = Progress::Find();
    if (!progress) co_return;
    // Completes every chapter before the target, so a jump to 5 completes 1 to 4 and leaves 5 to
    // be played. Chapters finished earlier, or during the wait, are passed over.
    for (int c = 1; c < chapter; ++c) {
        if (progress->IsCompletedChapter(c)) continue;
        progress->SetCompletedChapter(c);
        // As a completed boss would: passing chapter 46 opens the split-word mode.
        if (progress->CanOpenSH()) progress->SetSHOpen();
    }
    // Reported once after the loop, not for each chapter, and before the map is refreshed.
    FacebookConnect::ProgressUpdated();
    if (UIScreens* screens = UIScreens::Find())
        if (UIHomeScreen* home = screens->homeScreen.Get())
            if (IHomeMapView* view = home->ClassicMap()) view->Refresh(true);
}

engine::Routine UIMain::GotoChapterMixUpCR(int chapter) {
    Progress* progress = Progress::Find();
    // The same conditions as the classic jump, but against the split-word progress. The chapter
    // count comes from a static call, so no map object is needed.
    if (Tutorial::isOn || PlayFabPlayer::CurrentPlayer() || !progress ||
        progress->GetCurrentChapterSH() >= chapter || chapter > Map2::GetChapterCount())
        co_return;
    co_await engine::WaitUntil([] { return CanMovePlayerNow(); });
    progress = Progress::Find();
    if (!progress) co_return;
    // From chapter 3 to 6, this completes whichever of chapters 1 to 5 are still open.
    for (int c = 1; c < chapter; ++c)
        if (!progress->IsCompletedChapterSH(c)) progress->SetCompletedChapterSH(c);
    FacebookConnect::ProgressUpdated();
    if (UIScreens* screens = UIScreens::Find())
        if (UIHomeScreen* home = screens->homeScreen.Get())
            if (IHomeMapView* view = home->SplitWordMap()) view->Refresh(true);
}
