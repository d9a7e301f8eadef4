#include "puzzle/UIMapMore.h"

#include "foundation/Localisation.h"
#include "foundation/Settings.h"
#include "foundation/Sfx.h"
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

void UIMapMore::OnDestroy() {
    if (engine::Button* b = playNowbutton.Get()) b->onClick.Unsubscribe(playToken_);
}

void UIMapMore::Init() {
    if (engine::Button* b = playNowbutton.Get())
        playToken_ = b->onClick.Subscribe([this] { OnPlayNowButton(); });
}

void UIMapMore::Refresh() {
    Progress* progress = Progress::Find();
    bool open = progress && progress->IsSHOpen();
    bool promised = !open && progress && progress->GetCurrentChapter() > 40;
    Show(mixUp, open || promised);
    Show(mixUpUnlocked, open);
    Show(mixUpLocked, promised);
    Show(moreGames, !open && !promised);
    if (message) message->gameObject()->SetActive(false);
    // The cross-promotion panel stays hidden until other games can be listed.
    if (engine::Button* b = moreGamesButton.Get()) b->Interactable(false);
    Show(siblingAdvertEnglish, false);
}

void UIMapMore::OnPlayNowButton() {
    if (Sfx::InstanceExists()) Sfx::Instance()->Play("ButtonForward");
    if (Settings::InstanceExists()) Settings::Instance()->ToggleMapMode();
}
