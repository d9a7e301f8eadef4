/*
 * Fills the engine's name tables that object templates draw on: component types, styles and
 * colours. Register does it all in one block that runs once, so it has to be called before a
 * template using these names is instantiated. The helpers above it work at two different times:
 * Colour converts and stores a value at once, while TextStyle and MapHighlightAnimator supply
 * functions that set up a component later, when a template asks for the style. The strings are the
 * only link between a template and the C++ type, so a name changed here must be changed in the
 * templates too.
 */
#include "ui/GameComponents.h"

#include "devtools/ControlPanel.h"
#include "devtools/wbt/WordBitsTest.h"
#include "economy/UIChapterRewardsPopup.h"
#include "economy/UICurrencyPopup.h"
#include "economy/UIDailyRewardBox.h"
#include "economy/UIDailyRewardPopup.h"
#include "economy/UIEarnCurrencyButton.h"
#include "economy/UIGetCurrencyButton.h"
#include "economy/UIGiveSticker.h"
#include "economy/UINotEnoughCurrencyPopup.h"
#include "economy/UIQuickStartPopup.h"
#include "economy/UIStickerCollectionPopup.h"
#include "economy/UIStickerCollectionScrollingList.h"
#include "economy/UIStickerFound.h"
#include "economy/UIStickerGroup.h"
#include "economy/UIStickerGroupScrollingListItem.h"
#include "economy/UIWOTD.h"
#include "economy/UIWOTDCompletedPopup.h"
#include "economy/UIWOTDDay.h"
#include "economy/UIWatchVideoPopup.h"
#include "economy/UIWatchVideoToPlayPopup.h"
#include "foundation/Boot.h"
#include "foundation/BootLoadingAnimation.h"
#include "foundation/text/UILanguagePopup.h"
#include "foundation/text/UILocalisedText.h"
#include "foundation/text/UISetText.h"
#include "online/BootMoreGames.h"
#include "online/LocalSignInView.h"
#include "online/LocalSupportView.h"
#include "online/MoreGames.h"
#include "online/MoreGamesSafeArea.h"
#include "online/MoreGamesSubGameElement.h"
#include "online/UIFacebookConnect.h"
#include "online/UIFacebookPopup.h"
#include "online/UIMoreGamesPopupItem.h"
#include "puzzle/SHAnswerGridElement.h"
#include "puzzle/SHBitGridElement.h"
#include "puzzle/SHClueImageBig.h"
#include "puzzle/SHClueImageSmall.h"
#include "puzzle/SHCompletedGridElement.h"
#include "puzzle/UIAnagramGrid.h"
#include "puzzle/UIAnagramGridCell.h"
#include "puzzle/UIAnagramGridCellPool.h"
#include "puzzle/UIAssistanceButton.h"
#include "puzzle/UIBlank.h"
#include "puzzle/UIBlankPool.h"
#include "puzzle/UIBonusPuzzleCompletedPopup.h"
#include "puzzle/UIBonusPuzzleFound.h"
#include "puzzle/UIBonusPuzzleSlot.h"
#include "puzzle/UIBonusPuzzlesPopup.h"
#include "puzzle/UIClueImage.h"
#include "puzzle/UIClueImageBig.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIMap2.h"
#include "puzzle/UIMap2Chapter.h"
#include "puzzle/UIMap2More.h"
#include "puzzle/UIMap2OverallProgressIndicator.h"
#include "puzzle/UIMap2PuzzleButton.h"
#include "puzzle/UIMap2ScrollingList.h"
#include "puzzle/UIMapBossGlow.h"
#include "puzzle/UIMapButtonHighlight.h"
#include "puzzle/UIMapChapter.h"
#include "puzzle/UIMapChapterNumber.h"
#include "puzzle/UIMapMore.h"
#include "puzzle/UIMapNotEnglish.h"
#include "puzzle/UIMapOverallProgressIndicator.h"
#include "puzzle/UIMapProgressBar.h"
#include "puzzle/UIMapPuzzleButton.h"
#include "puzzle/UIMapScrollingList.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzle2.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "puzzle/UIPuzzlePopup.h"
#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIPuzzleScreen2.h"
#include "puzzle/UITutorial.h"
#include "puzzle/UIWordGrid.h"
#include "puzzle/UIWordGridCell.h"
#include "puzzle/UIWordGridCellPool.h"
#include "puzzle/UIWordInfo.h"
#include "telemetry/ConsentFormView.h"
#include "telemetry/PrivacyFlowPopup.h"
#include "ui/BossStarParticles.h"
#include "ui/ModifyButtonsForSafeArea.h"
#include "ui/ModifyCanvasScaler.h"
#include "ui/Palette.h"
#include "ui/TouchBox.h"
#include "ui/UIATTPopup.h"
#include "ui/UIAskForReviewPopup.h"
#include "ui/UIBadge.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIButton.h"
#include "ui/UICoinRewardPool.h"
#include "ui/UIConsentPopup.h"
#include "ui/UICreditsPopup.h"
#include "ui/UIDropdownPanel.h"
#include "ui/UIHomeChapterButtons.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIMenuBar.h"
#include "ui/UIPopupButton.h"
#include "ui/UIPopupContent.h"
#include "ui/UIRewardAmount.h"
#include "ui/UIRewardAmountPool.h"
#include "ui/UIRewardAmountSpawner.h"
#include "ui/UIRewardBox.h"
#include "ui/UIRewardSpawner.h"
#include "ui/UISIWA.h"
#include "ui/UISettingsPopup.h"
#include "ui/UITokenRewardPool.h"
#include "ui/UITouchBox.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Transform.h"

#include <memory>
#include <mutex>

namespace {

// The design system's type: font, size, colour; long texts of other languages shrink before they wrap.
// A style serves a plain text and a localised one alike.
void TextStyle(const char* name, int size, bool bold, Palette::Rgba colour) {
    // Captures size, weight and colour by value, because the function runs after this call and its
    // parameters are gone.
    auto apply = [=](engine::Component* c) {
        // The cast is unchecked, so a component type that gets this style has to derive from
        // engine::Text. That holds for the localised text too, as it is given the same function.
        auto* text = static_cast<engine::Text*>(c);
        text->fontSize = size;
        // Weight is chosen by font file, not by a flag on the text, so both files have to be
        // available to the engine under these names.
        text->font = bold ? "Bold.ttf" : "Regular.ttf";
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->color = colour.To<engine::Color>();
        // Keeps the label out of hit tests, so that a tap on the words reaches the control behind
        // them.
        text->raycastTarget = false;
        // With best fit on, the size is picked between the two limits below. The style's own size
        // is the upper one, so a text shrinks from it but never grows past it, and a style's size
        // must not be less than FontSize::small.
        text->bestFit = true;
        text->minSize = Palette::FontSize::small;
        text->maxSize = size;
    };
    engine::ComponentRegistry::RegisterStyle("Text", name, apply);
    // Styles are looked up by component type and name together, so the same name can stand under
    // both types. Another text type that should take these styles needs its own line here.
    engine::ComponentRegistry::RegisterStyle("UILocalisedText", name, apply);
}

// The ring that flashes around a playable map button: hidden until "go", then one flash that swells and
// fades out.
void MapHighlightAnimator(engine::Component* c) {
    // Both clips are made anew each time the style is applied, so no two map buttons share one.
    // They are shared pointers because the animator's states go on using them after this function
    // has returned.
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "Idle";
    // A single key, value 0 at time 0, holds the ring invisible. Scale has no key here and needs
    // none: while alpha is 0, the size that the flash ended with can't be seen.
    idle->AddKeys("", engine::AnimatedProperty::GraphicAlpha, {{0, 0}});
    auto flash = std::make_shared<engine::AnimationClip>();
    flash->name = "Flash";
    // Matches the time of the last key in both tracks below. A new duration has to be set in all
    // three places, or the clip ends before its keys do or lingers after them.
    flash->length = 0.6f;
    // Each pair is a time in seconds and a value: alpha climbs from 0 to 1 in the first 0.15
    // seconds and takes the other 0.45 to fall back to 0. Ending at 0 makes the change to Idle
    // invisible.
    flash->AddKeys("", engine::AnimatedProperty::GraphicAlpha, {{0, 0}, {0.15f, 1}, {0.6f, 0}});
    // The ring grows over the whole clip, from 0.9 to 1.15 of its normal size, about 28 percent
    // (1.15 / 0.9 = 1.28), so it is still swelling while it fades.
    flash->AddKeys("", engine::AnimatedProperty::LocalScale, {{0, 0.9f}, {0.6f, 1.15f}});
    auto* animator = static_cast<engine::Animator*>(c);
    // The transitions below refer to these states and this trigger by name, so the spellings must
    // agree. Code that sets off the flash has to use "go" as well.
    animator->AddState("Idle", idle).AddState("Flash", flash).AddTrigger("go");
    // The trigger is the condition for entering the flash, and with false the change doesn't wait
    // for a playing clip to reach its end.
    animator->AddTransition({"", "Flash", {{"go"}}, false, 1.0f});
    // Has no trigger: true makes the end of the clip the cue, and 1.0 means its full length, 0.6
    // seconds. One "go" therefore gives one flash, after which the ring rests hidden until the
    // next.
    animator->AddTransition({"Flash", "Idle", {}, true, 1.0f});
}

void Colour(const char* name, Palette::Rgba rgba) {
    // The engine's table takes its own colour type, so the palette's value is converted here, just
    // as TextStyle converts the colour of a text.
    engine::ColorNames::Register(name, rgba.To<engine::Color>());
}

} // namespace

void GameComponents::Register() {
    static std::once_flag once;
    // A second thread that calls Register meanwhile waits here until the tables are complete, so
    // it can't go on with half of the names. If the block throws, the flag stays unset and the
    // next call runs the block again from its first line.
    std::call_once(once, [] {
        // The type gives the class to create and the string the name that templates write. The two
        // needn't agree: WBT::WordBitsTest is entered below without its namespace. A class that is
        // renamed can therefore keep its old string, and existing templates go on working.
        engine::ComponentRegistry::Register<UISetText>("UISetText");
        engine::ComponentRegistry::Register<ControlPanel>("ControlPanel");
        engine::ComponentRegistry::Register<UITutorial>("UITutorial");
        engine::ComponentRegistry::Register<TouchBox>("TouchBox");
        // A different type from TouchBox above, and a template gets exactly the one it names.
        engine::ComponentRegistry::Register<UITouchBox>("UITouchBox");

        // TextStyle uses this same string as a component type, so the two spellings must stay
        // alike for the text styles to reach localised texts.
        engine::ComponentRegistry::Register<UILocalisedText>("UILocalisedText");
        engine::ComponentRegistry::Register<UIMenuBar>("UIMenuBar");
        engine::ComponentRegistry::Register<UIHomeScreen>("UIHomeScreen");
        // Works only if its template also sets the root field: with no root, a change of screen
        // switches nothing on or off.
        engine::ComponentRegistry::Register<BossStarParticles>("BossStarParticles");
        engine::ComponentRegistry::Register<UIHomeChapterButtons>("UIHomeChapterButtons");

        // The classic map
        engine::ComponentRegistry::Register<UIMap>("UIMap");
        // The map's parts are entered one by one, because a template names each component by
        // itself; registering UIMap alone would leave its list, chapters and buttons unknown.
        engine::ComponentRegistry::Register<UIMapScrollingList>("UIMapScrollingList");
        engine::ComponentRegistry::Register<UIMapChapter>("UIMapChapter");
        engine::ComponentRegistry::Register<UIMapPuzzleButton>("UIMapPuzzleButton");
        engine::ComponentRegistry::Register<UIMapBossGlow>("UIMapBossGlow");
        engine::ComponentRegistry::Register<UIMapChapterNumber>("UIMapChapterNumber");
        engine::ComponentRegistry::Register<UIMapProgressBar>("UIMapProgressBar");
        engine::ComponentRegistry::Register<UIMapMore>("UIMapMore");
        engine::ComponentRegistry::Register<UIMapNotEnglish>("UIMapNotEnglish");
        engine::ComponentRegistry::Register<UIMapOverallProgressIndicator>("UIMapOverallProgressIndicator");
        engine::ComponentRegistry::Register<UIMapButtonHighlight>("UIMapButtonHighlight");
        // Has no include of its own name and comes in with another header, as UICoinReward and
        // UITokenReward further down do. Keep that in mind before removing an include that looks
        // unneeded.
        engine::ComponentRegistry::Register<UIMapButtonHighlightPool>("UIMapButtonHighlightPool");
        // The function casts to engine::Animator, so it must be entered under that component type
        // and no other.
        engine::ComponentRegistry::RegisterStyle("Animator", "mapHighlight", MapHighlightAnimator);

        // The split-word map
        engine::ComponentRegistry::Register<UIMap2>("UIMap2");
        // The names carry a 2, so both maps can be registered side by side, and the home screen
        // can switch between them without touching this table. Not every classic part has a
        // counterpart here: the boss glow, chapter number, progress bar, button highlight and its
        // pool, and UIMapNotEnglish exist for the classic map only.
        engine::ComponentRegistry::Register<UIMap2ScrollingList>("UIMap2ScrollingList");
        engine::ComponentRegistry::Register<UIMap2Chapter>("UIMap2Chapter");
        engine::ComponentRegistry::Register<UIMap2PuzzleButton>("UIMap2PuzzleButton");
        engine::ComponentRegistry::Register<UIMap2More>("UIMap2More");
        engine::ComponentRegistry::Register<UIMap2OverallProgressIndicator>("UIMap2OverallProgressIndicator");

        // The crossword screen
        engine::ComponentRegistry::Register<UIPuzzleScreen>("UIPuzzleScreen");
        engine::ComponentRegistry::Register<UIPuzzleScreen2>("UIPuzzleScreen2");
        // Again only the 2 separates this from UIPuzzle below, so a slip in a template picks
        // another valid component rather than an unknown name.
        engine::ComponentRegistry::Register<UIPuzzle2>("UIPuzzle2");
        engine::ComponentRegistry::Register<SHAnswerGridElement>("SHAnswerGridElement");
        engine::ComponentRegistry::Register<SHBitGridElement>("SHBitGridElement");
        engine::ComponentRegistry::Register<SHCompletedGridElement>("SHCompletedGridElement");
        engine::ComponentRegistry::Register<SHClueImageSmall>("SHClueImageSmall");
        engine::ComponentRegistry::Register<SHClueImageBig>("SHClueImageBig");
        engine::ComponentRegistry::Register<UIPuzzle>("UIPuzzle");
        engine::ComponentRegistry::Register<UIWordGrid>("UIWordGrid");
        engine::ComponentRegistry::Register<UIWordGridCell>("UIWordGridCell");
        // A pool and the thing it holds are separate components with an entry each, here as for
        // UIBlank and UIAnagramGridCell. Adding a pooled part means adding two lines.
        engine::ComponentRegistry::Register<UIWordGridCellPool>("UIWordGridCellPool");
        engine::ComponentRegistry::Register<UIBlank>("UIBlank");
        engine::ComponentRegistry::Register<UIBlankPool>("UIBlankPool");
        engine::ComponentRegistry::Register<UIAnagramGrid>("UIAnagramGrid");
        engine::ComponentRegistry::Register<UIAnagramGridCell>("UIAnagramGridCell");
        engine::ComponentRegistry::Register<UIAnagramGridCellPool>("UIAnagramGridCellPool");
        engine::ComponentRegistry::Register<UIAssistanceButton>("UIAssistanceButton");
        engine::ComponentRegistry::Register<UIClueImage>("UIClueImage");
        engine::ComponentRegistry::Register<UIClueImageBig>("UIClueImageBig");
        engine::ComponentRegistry::Register<UIWordInfo>("UIWordInfo");

        // The boot overlay
        engine::ComponentRegistry::Register<Boot>("Boot");
        // Boot's own components are in the same table, so Register has to run before the boot
        // overlay's template is instantiated, not just before the first game screen.
        engine::ComponentRegistry::Register<BootLoadingAnimation>("BootLoadingAnimation");
        engine::ComponentRegistry::Register<BootMoreGames>("BootMoreGames");

        // The split-word prototype's development scene
        engine::ComponentRegistry::Register<WBT::WordBitsTest>("WordBitsTest");

        // The label's other apps
        engine::ComponentRegistry::Register<MoreGames>("MoreGames");
        engine::ComponentRegistry::Register<MoreGamesSafeArea>("MoreGamesSafeArea");
        engine::ComponentRegistry::Register<MoreGamesSubGameElement>("MoreGamesSubGameElement");
        engine::ComponentRegistry::Register<UIMoreGamesPopupItem>("UIMoreGamesPopupItem");

        // Reward effects
        engine::ComponentRegistry::Register<UIRewardSpawner>("UIRewardSpawner");
        engine::ComponentRegistry::Register<UIRewardAmountSpawner>("UIRewardAmountSpawner");
        engine::ComponentRegistry::Register<UICoinRewardPool>("UICoinRewardPool");
        engine::ComponentRegistry::Register<UITokenRewardPool>("UITokenRewardPool");
        // Coins and tokens each have a reward and a pool of their own, while the amount label and
        // its pool are separate again. A further kind of reward would need its own pair of
        // entries.
        engine::ComponentRegistry::Register<UICoinReward>("UICoinReward");
        engine::ComponentRegistry::Register<UITokenReward>("UITokenReward");
        engine::ComponentRegistry::Register<UIRewardAmountPool>("UIRewardAmountPool");
        engine::ComponentRegistry::Register<UIRewardAmount>("UIRewardAmount");
        // This and the bonus puzzle popups stand among the reward effects, so look here as well as
        // under the popups below before adding a name.
        engine::ComponentRegistry::Register<UIPopupContent>("UIPopupContent");
        engine::ComponentRegistry::Register<UIBonusPuzzlesPopup>("UIBonusPuzzlesPopup");
        engine::ComponentRegistry::Register<UIBonusPuzzleSlot>("UIBonusPuzzleSlot");
        engine::ComponentRegistry::Register<UIBonusPuzzleCompletedPopup>("UIBonusPuzzleCompletedPopup");
        engine::ComponentRegistry::Register<UIBonusPuzzleFound>("UIBonusPuzzleFound");
        engine::ComponentRegistry::Register<UIRewardBox>("UIRewardBox");
        engine::ComponentRegistry::Register<UIDailyRewardBox>("UIDailyRewardBox");
        // The gift box swells, waits for UIRewardBox::ContinueAnimation, then opens.
        engine::ComponentRegistry::RegisterStyle("Animator", "rewardBoxOpen", [](engine::Component* c) {
            // One state, with no trigger and no transition, unlike the map highlight. The wait in
            // the middle is therefore not a state of this animator: the clip and the call that
            // continues it both belong to UIRewardBox, and a change to the timing is made there.
            static_cast<engine::Animator*>(c)->AddState("Open", UIRewardBox::OpenClip());
        });

        // Popups
        engine::ComponentRegistry::Register<UIPopupButton>("UIPopupButton");
        engine::ComponentRegistry::Register<UIBasicPopup>("UIBasicPopup");
        engine::ComponentRegistry::Register<UIAskForReviewPopup>("UIAskForReviewPopup");
        engine::ComponentRegistry::Register<UICreditsPopup>("UICreditsPopup");
        engine::ComponentRegistry::Register<UIConsentPopup>("UIConsentPopup");
        engine::ComponentRegistry::Register<UIATTPopup>("UIATTPopup");
        engine::ComponentRegistry::Register<UIPuzzlePopup>("UIPuzzlePopup");
        engine::ComponentRegistry::Register<UIPuzzleCompletedPopup>("UIPuzzleCompletedPopup");
        engine::ComponentRegistry::Register<UIWOTDCompletedPopup>("UIWOTDCompletedPopup");
        engine::ComponentRegistry::Register<UIWatchVideoPopup>("UIWatchVideoPopup");
        engine::ComponentRegistry::Register<UINotEnoughCurrencyPopup>("UINotEnoughCurrencyPopup");
        engine::ComponentRegistry::Register<UICurrencyPopup>("UICurrencyPopup");
        engine::ComponentRegistry::Register<UISettingsPopup>("UISettingsPopup");
        engine::ComponentRegistry::Register<UIDailyRewardPopup>("UIDailyRewardPopup");
        engine::ComponentRegistry::Register<UIFacebookPopup>("UIFacebookPopup");
        engine::ComponentRegistry::Register<UIFacebookConnect>("UIFacebookConnect");
        engine::ComponentRegistry::Register<LocalSignInView>("LocalSignInView");
        engine::ComponentRegistry::Register<LocalSupportView>("LocalSupportView");
        engine::ComponentRegistry::Register<UIWatchVideoToPlayPopup>("UIWatchVideoToPlayPopup");
        engine::ComponentRegistry::Register<UIStickerCollectionPopup>("UIStickerCollectionPopup");
        engine::ComponentRegistry::Register<UIStickerCollectionScrollingList>(
            "UIStickerCollectionScrollingList");
        engine::ComponentRegistry::Register<UIStickerGroupScrollingListItem>(
            "UIStickerGroupScrollingListItem");
        // The group is a component apart from UIStickerGroupScrollingListItem above, and each
        // needs its own name.
        engine::ComponentRegistry::Register<UIStickerGroup>("UIStickerGroup");
        engine::ComponentRegistry::Register<UIStickerFound>("UIStickerFound");
        engine::ComponentRegistry::Register<UIGiveSticker>("UIGiveSticker");
        engine::ComponentRegistry::Register<UIWOTD>("UIWOTD");
        engine::ComponentRegistry::Register<UIWOTDDay>("UIWOTDDay");
        engine::ComponentRegistry::Register<UILanguagePopup>("UILanguagePopup");
        engine::ComponentRegistry::Register<UIChapterRewardsPopup>("UIChapterRewardsPopup");
        engine::ComponentRegistry::Register<UIQuickStartPopup>("UIQuickStartPopup");
        engine::ComponentRegistry::Register<PrivacyFlowPopup>("PrivacyFlowPopup");
        engine::ComponentRegistry::Register<ConsentFormView>("ConsentFormView");
        engine::ComponentRegistry::Register<UIEarnCurrencyButton>("UIEarnCurrencyButton");
        engine::ComponentRegistry::Register<UIGetCurrencyButton>("UIGetCurrencyButton");
        engine::ComponentRegistry::Register<UISIWA>("UISIWA");
        engine::ComponentRegistry::Register<UIBadge>("UIBadge");
        engine::ComponentRegistry::Register<UIDropdownPanel>("UIDropdownPanel");
        engine::ComponentRegistry::Register<UIButton>("UIButton");
        engine::ComponentRegistry::Register<ModifyCanvasScaler>("ModifyCanvasScaler");
        engine::ComponentRegistry::Register<ModifyButtonsForSafeArea>("ModifyButtonsForSafeArea");
        // This and Toggle are the engine's own types, entered by their bare names, without the
        // namespace, in the same table as the game's components.
        engine::ComponentRegistry::Register<engine::Slider>("Slider");
        engine::ComponentRegistry::Register<engine::Toggle>("Toggle");

        TextStyle("title", Palette::FontSize::title, true, Palette::textDark);
        TextStyle("heading", Palette::FontSize::heading, true, Palette::textDark);
        TextStyle("button", Palette::FontSize::button, true, Palette::textLight);
        TextStyle("body", Palette::FontSize::body, false, Palette::textDark);
        // Same size and colour as "body"; only the font file differs, so the two can be mixed in
        // one paragraph's layout without a change of size.
        TextStyle("bodyBold", Palette::FontSize::body, true, Palette::textDark);
        // Here the upper limit equals the lower one, FontSize::small, so a long text in this style
        // has no room to shrink.
        TextStyle("small", Palette::FontSize::small, false, Palette::textMuted);
        // "counter" is also the name of a colour further down. Styles and colours are separate
        // tables, so the names don't clash, but they aren't tied either: this style writes in
        // textLight, not in Palette::counter.
        TextStyle("counter", Palette::FontSize::counter, true, Palette::textLight);
        // From here to "gridLetter" the styles are all bold and dark and differ only in their size
        // constant, so each can be resized without moving the others.
        TextStyle("mapPrice", Palette::FontSize::mapPrice, true, Palette::textDark);
        TextStyle("mapLetter", Palette::FontSize::mapLetter, true, Palette::textDark);
        TextStyle("chapterNumber", Palette::FontSize::chapterNumber, true, Palette::textDark);
        TextStyle("gridLetter", Palette::FontSize::gridLetter, true, Palette::textDark);
        // The only style whose colour is a palette entry of the same name; the others take one of
        // the three general text colours.
        TextStyle("poolLetter", Palette::FontSize::poolLetter, true, Palette::poolLetter);

        // Each string repeats the name of its constant, so "panel" in a template means
        // Palette::panel. A constant added to the palette can't be named by templates until it has
        // a line here.
        Colour("backgroundTop", Palette::backgroundTop);
        Colour("backgroundBottom", Palette::backgroundBottom);
        Colour("panel", Palette::panel);
        Colour("panelEdge", Palette::panelEdge);
        Colour("shadow", Palette::shadow);
        Colour("popupDimmer", Palette::popupDimmer);
        Colour("topBar", Palette::topBar);
        // The three general text colours also go into the styles above, so a new value in the
        // palette changes styled texts and whatever names the colour directly.
        Colour("textDark", Palette::textDark);
        Colour("textMuted", Palette::textMuted);
        Colour("textLight", Palette::textLight);
        Colour("primary", Palette::primary);
        Colour("secondary", Palette::secondary);
        Colour("accent", Palette::accent);
        Colour("disabled", Palette::disabled);
        Colour("disabledText", Palette::disabledText);
        Colour("alert", Palette::alert);
        Colour("correct", Palette::correct);
        Colour("incorrect", Palette::incorrect);
        Colour("counter", Palette::counter);
        Colour("timerText", Palette::timerText);
        Colour("chapterLockedText", Palette::chapterLockedText);
        Colour("gridSquare", Palette::gridSquare);
        Colour("poolTile", Palette::poolTile);
        Colour("poolTileUsed", Palette::poolTileUsed);
        Colour("poolLetter", Palette::poolLetter);
        // No text style uses this one. A letter styled "poolLetter" starts in that colour, so its
        // pressed look has to be set separately.
        Colour("poolLetterPressed", Palette::poolLetterPressed);
    });
}
