/*
 * Builds the popups under one parent and records them in a UIPopups, which is returned. Most come
 * from a template and are picked up by type from its root; the others are laid out in code by the
 * layout classes. Template popups can be null, so whoever reads those fields has to check, as
 * WireOnlineViews does with the two it uses.
 */
#include "scenes/Popups.h"

#include "scenes/BonusLayout.h"
#include "scenes/CompletedPopupLayout.h"
#include "scenes/RewardPopupsLayout.h"
#include "scenes/SceneBuilding.h"

#include "economy/UIChapterRewardsPopup.h"
#include "economy/UICurrencyPopup.h"
#include "economy/UIDailyRewardPopup.h"
#include "economy/UINotEnoughCurrencyPopup.h"
#include "economy/UIStickerCollectionPopup.h"
#include "economy/UIWOTDCompletedPopup.h"
#include "economy/UIWatchVideoPopup.h"
#include "economy/UIWatchVideoToPlayPopup.h"
#include "foundation/text/UILanguagePopup.h"
#include "online/UIFacebookPopup.h"
#include "puzzle/UIBonusPuzzleCompletedPopup.h"
#include "puzzle/UIBonusPuzzlesPopup.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "puzzle/UIPuzzlePopup.h"
#include "ui/PopupAssistant.h"
#include "ui/UIATTPopup.h"
#include "ui/UIAskForReviewPopup.h"
#include "ui/UIBasicPopup.h"
#include "ui/UICreditsPopup.h"
#include "ui/UIPopups.h"
#include "ui/UISettingsPopup.h"

#include "engine/core/GameObject.h"

#include <string>

namespace {

// The popup of template "Popups/<name>", or null when the template can't be built (logged).
template <class P> P* Popup(engine::GameObject* parent, const std::string& name) {
    // The name is added to the folder, so "BasicPopup" loads "Popups/BasicPopup". Only the root is
    // searched for P: a template that builds but has the component on a child, or lacks it, gives
    // null as well, and nothing is logged here for that case.
    engine::GameObject* root = scenes::FromTemplate("Popups/" + name, parent);
    return root ? root->GetComponent<P>() : nullptr;
}

} // namespace

UIPopups* BuildPopups(engine::GameObject* parent) {
    // The registry is a sibling of the popups and not their parent, so hiding or removing a popup
    // does not touch it.
    auto* managers = engine::GameObject::Create("Popups", parent);
    managers->AddComponent<PopupAssistant>();
    auto* popups = managers->AddComponent<UIPopups>();
    // Sibling order is drawing order; any order serves, as only one popup shows at a time.
    popups->basicPopup = Popup<UIBasicPopup>(parent, "BasicPopup");
    popups->puzzlePopup = Popup<UIPuzzlePopup>(parent, "PuzzlePopup");
    popups->puzzleCompletedPopup = CompletedPopupLayout::Build(parent);
    // The other completed popups continue on their main button: the way home follows it.
    popups->wotdCompletedPopup = Popup<UIWOTDCompletedPopup>(parent, "WOTDCompletedPopup");
    popups->watchVideoPopup = Popup<UIWatchVideoPopup>(parent, "WatchVideoPopup");
    popups->notEnoughCurrencyPopup = Popup<UINotEnoughCurrencyPopup>(parent, "NotEnoughCurrencyPopup");
    popups->currencyPopup = Popup<UICurrencyPopup>(parent, "CurrencyPopup");
    // WireOnlineViews later searches this popup for "Body/Content/FacebookConnect" and takes its
    // siwaUI. Renaming that object in the template would leave the button unlinked.
    popups->settingsPopup = Popup<UISettingsPopup>(parent, "SettingsPopup");
    popups->dailyRewardPopup = scenes::RewardPopupsLayout::BuildDailyRewardPopup(parent);
    // Its sign-in button is found in the same way, under "Body/Content/SignIn".
    popups->facebookPopup = Popup<UIFacebookPopup>(parent, "FacebookPopup");
    popups->askForReviewPopup = Popup<UIAskForReviewPopup>(parent, "AskForReviewPopup");
    popups->creditsPopup = Popup<UICreditsPopup>(parent, "CreditsPopup");
    popups->watchVideoToPlayPopup = Popup<UIWatchVideoToPlayPopup>(parent, "WatchVideoToPlayPopup");
    popups->stickerCollectionPopup = Popup<UIStickerCollectionPopup>(parent, "StickerCollectionPopup");
    popups->languagePopup = Popup<UILanguagePopup>(parent, "LanguagePopup");
    popups->bonusPuzzlesPopup = scenes::BonusLayout::SlotsPopup(parent);
    popups->bonusPuzzleCompletedPopup = scenes::BonusLayout::CompletedPopup(parent);
    popups->chapterRewardsPopup = scenes::RewardPopupsLayout::BuildChapterRewardsPopup(parent);
    popups->attPopup = Popup<UIATTPopup>(parent, "ATTPopup");
    // These two record themselves.
    scenes::FromTemplate("Popups/QuickStartPopup", parent);
    // The result is dropped, so a failed build leaves no empty field in UIPopups.
    scenes::FromTemplate("Popups/ConsentPopup", parent);
    return popups;
}
