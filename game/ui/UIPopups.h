/*
 * Gives callers one singleton to go through, with a typed reference for each popup listed, so they
 * reach the concrete class and its own methods without searching the scene. It holds references
 * and no logic: showing, hiding and the order in which popups follow each other stay with the
 * popups and the code that opens them.
 */
#pragma once
// Where code finds the popups of the main scene (set by the scene). The quick-start and consent popups
// are not here: each records itself in its own static `popup`.
#include "foundation/Singleton.h"

#include "engine/core/Object.h"

// Names alone are enough for the references below. A file that calls a popup also includes that
// popup's own header, so a change to one popup doesn't rebuild every user of this one.
class UIBasicPopup;
class UIPuzzlePopup;
class UIPuzzleCompletedPopup;
class UIWOTDCompletedPopup;
class UIWatchVideoPopup;
class UINotEnoughCurrencyPopup;
class UICurrencyPopup;
class UISettingsPopup;
class UIDailyRewardPopup;
class UIFacebookPopup;
class UIAskForReviewPopup;
class UICreditsPopup;
class UIWatchVideoToPlayPopup;
class UIStickerCollectionPopup;
class UILanguagePopup;
class UIBonusPuzzlesPopup;
class UIBonusPuzzleCompletedPopup;
class UIChapterRewardsPopup;
class UIATTPopup;

class UIPopups : public Singleton<UIPopups> {
public:
    engine::Ref<UIBasicPopup> basicPopup;
    engine::Ref<UIPuzzlePopup> puzzlePopup;
    engine::Ref<UIPuzzleCompletedPopup> puzzleCompletedPopup;
    engine::Ref<UIWOTDCompletedPopup> wotdCompletedPopup;
    engine::Ref<UIWatchVideoPopup> watchVideoPopup;
    engine::Ref<UINotEnoughCurrencyPopup> notEnoughCurrencyPopup;
    engine::Ref<UICurrencyPopup> currencyPopup;
    engine::Ref<UISettingsPopup> settingsPopup;
    engine::Ref<UIDailyRewardPopup> dailyRewardPopup;
    engine::Ref<UIFacebookPopup> facebookPopup;
    engine::Ref<UIAskForReviewPopup> askForReviewPopup;
    engine::Ref<UICreditsPopup> creditsPopup;
    engine::Ref<UIWatchVideoToPlayPopup> watchVideoToPlayPopup;
    engine::Ref<UIStickerCollectionPopup> stickerCollectionPopup;
    engine::Ref<UILanguagePopup> languagePopup;
    engine::Ref<UIBonusPuzzlesPopup> bonusPuzzlesPopup;
    engine::Ref<UIBonusPuzzleCompletedPopup> bonusPuzzleCompletedPopup;
    engine::Ref<UIChapterRewardsPopup> chapterRewardsPopup;
    engine::Ref<UIATTPopup> attPopup;
};
