#include "puzzle/UIMapMore.h"

#include "foundation/Settings.h"
#include "foundation/audio/Sfx.h"
#include "foundation/text/Localisation.h"
#include "online/MoreGames.h"
#include "puzzle/Progress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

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
}

void UIMapMore::Init() {
    if (engine::Button* b = playNowbutton.Get()) b->onClick.Subscribe(this, [this] { OnPlayNowButton(); });
    if (engine::Button* b = moreGamesButton.Get())
        b->onClick.Subscribe(this, [this] { OnMoreGamesButton(); });
}

void UIMapMore::Refresh() {
    Progress* progress = Progress::Find();
    bool open = progress && progress->IsSHOpen();
    bool promised = !open && progress && progress->GetCurrentChapter() > 40;
    Show(mixUp, open || promised);
    Show(mixUpUnlocked, open);
    Show(mixUpLocked, promised);
    // The label's other games show only once their catalogue has loaded.
    bool loaded = MoreGames::isLoaded();
    Show(moreGames, !open && !promised && loaded);
    if (message) message->gameObject()->SetActive(false);
    if (engine::Button* b = moreGamesButton.Get()) b->Interactable(loaded);
    // The sibling advert needs the cross-promotion catalogue too.
    Show(siblingAdvertEnglish, false);
}

void UIMapMore::OnMoreGamesButton() {
    if (!MoreGames::isLoaded()) return;
    if (Sfx::InstanceExists()) Sfx::Instance()->Play("ButtonForward");
    MoreGames::Show();
    MoreGames::ResetNotificationCount();
}

void UIMapMore::OnPlayNowButton() {
    if (Sfx::InstanceExists()) Sfx::Instance()->Play("ButtonForward");
    if (Settings::InstanceExists()) Settings::Instance()->ToggleMapMode();
}
