/*
 * Chooses which one of four faces the item shows and handles the taps on them. Init subscribes the
 * handlers, and Refresh recomputes the visible face from progress, language and the loaded state
 * of the other games. A successful load calls Refresh again, which is what enables the button for
 * those games.
 */
#include "puzzle/UIMapMore.h"

#include "foundation/Settings.h"
#include "foundation/audio/Sfx.h"
#include "foundation/text/Localisation.h"
#include "online/CrossPromo.h"
#include "online/MoreGames.h"
#include "puzzle/Progress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/TouchBox.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

} // namespace

void UIMapMore::RemapReferences(const engine::CloneMap& map) {
    UIMapScrollingListItem::RemapReferences(map);
    map.Remap(moreGames);
    map.Remap(moreGamesButton);
    map.Remap(message);
    map.Remap(mixUp);
    map.Remap(mixUpLocked);
    map.Remap(mixUpUnlocked);
    map.Remap(playNowbutton);
    map.Remap(siblingAdvertEnglish);
    map.Remap(touchBox);
}

void UIMapMore::Init() {
    if (engine::Button* b = playNowbutton.Get()) b->onClick.Subscribe(this, [this] { OnPlayNowButton(); });
    if (engine::Button* b = moreGamesButton.Get())
        b->onClick.Subscribe(this, [this] { OnMoreGamesButton(); });
    if (TouchBox* box = touchBox.Get())
        box->onTouchEnded.Subscribe(this, [this](const TouchBox::TouchData&) { OnSiblingAdvert(); });
    // The load may finish after the item was first drawn, so the button state has to be recomputed
    // then.
    MoreGames::onLoadSucceeded.Subscribe(this, [this] { Refresh(); });
}

void UIMapMore::Refresh() {
    Progress* progress = Progress::Find();
    // Without Progress both flags are false and the item falls back to the other games.
    bool open = progress && progress->IsSHOpen();
    // Chapter 40 gives no promise, chapter 41 does; once the mode is open the promise is dropped.
    bool promised = !open && progress && progress->GetCurrentChapter() > 40;
    Show(mixUp, open || promised);
    Show(mixUpUnlocked, open);
    Show(mixUpLocked, promised);
    bool loaded = MoreGames::isLoaded();
    Show(moreGames, !open && !promised);
    if (message) message->gameObject()->SetActive(false);
    if (engine::Button* b = moreGamesButton.Get()) b->Interactable(loaded);
    // In English, once the player has solved a split-word puzzle, the sibling advert takes the item.
    bool advert = Localisation::IsLanguageEnglish() && open && progress->GetTotalNumCompletedPuzzlesSH() > 0;
    // Runs after the normal choice to override it. `open` implies that progress is not null, so
    // the count above is read only when there is a Progress.
    if (advert) {
        Show(mixUp, false);
        Show(moreGames, false);
    }
    Show(siblingAdvertEnglish, advert);
}

void UIMapMore::OnSiblingAdvert() {
    if (Sfx* sfx = Sfx::Find()) sfx->Play("ButtonForward");
    if (CrossPromo* table = CrossPromo::Find()) table->ShowGameInAppStore(CrossPromo::Game::SpellPebble);
}

void UIMapMore::OnMoreGamesButton() {
    // The button reflects the last Refresh only, so the loaded state is checked again at the tap.
    if (!MoreGames::isLoaded()) return;
    if (Sfx::InstanceExists()) Sfx::Instance()->Play("ButtonForward");
    MoreGames::Show();
    MoreGames::ResetNotificationCount();
}

void UIMapMore::OnPlayNowButton() {
    if (Sfx::InstanceExists()) Sfx::Instance()->Play("ButtonForward");
    if (Settings::InstanceExists()) Settings::Instance()->ToggleMapMode();
}
