/*
 * Makes the bonus puzzles' views by instantiating object templates and looking up the component
 * each template root carries. For the two popups, every button found by its path is subscribed to
 * the popup's OnButtonClick with that button's code, so the popup class decides what a click does.
 * The found overlay has no wiring here and is passed to the manager instead.
 */
#include "scenes/BonusLayout.h"

#include "scenes/SceneBuilding.h"

#include "puzzle/BonusPuzzles.h"
#include "puzzle/UIBonusPuzzleCompletedPopup.h"
#include "puzzle/UIBonusPuzzleFound.h"
#include "puzzle/UIBonusPuzzlesPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <string>

using engine::GameObject;

namespace scenes {

namespace {

// The button at `path` under the popup reports `code` to it.
void Wire(GameObject* root, const std::string& path, UIPopup* popup, int code) {
    GameObject* object = root->Find(path);
    // A path with no object, or an object without a Button, is skipped silently: the popup still
    // builds, but that button does nothing. Renaming an object in the template therefore means
    // changing its path here too.
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.Subscribe([popup, code] { popup->OnButtonClick(code); });
}

// Null when the template gives no root or when P isn't on the root object itself; children aren't
// searched.
template <class P> P* Popup(const char* path, engine::GameObject* parent) {
    GameObject* root = FromTemplate(path, parent);
    return root ? root->GetComponent<P>() : nullptr;
}

} // namespace

UIBonusPuzzlesPopup* BonusLayout::SlotsPopup(GameObject* parent) {
    auto* popup = Popup<UIBonusPuzzlesPopup>("Bonus/BonusPuzzlesPopup", parent);
    if (!popup) return nullptr;
    GameObject* root = popup->gameObject();
    Wire(root, "Body/Content/XButton", popup, UIPopup::CLOSE);
    Wire(root, "Body/Content/InfoButton", popup, UIBonusPuzzlesPopup::INFO);
    // The object's name and its code advance together: slot 2 is "Slot2" and reports
    // FirstSlotButton + 2. The template needs one such object for each of the NumSlots slots.
    for (int slot = 0; slot < BonusPuzzles::NumSlots; ++slot)
        Wire(root, "Body/Content/Slot" + std::to_string(slot), popup,
             UIBonusPuzzlesPopup::FirstSlotButton + slot);
    return popup;
}

UIBonusPuzzleCompletedPopup* BonusLayout::CompletedPopup(GameObject* parent) {
    auto* popup = Popup<UIBonusPuzzleCompletedPopup>("Bonus/BonusPuzzleCompletedPopup", parent);
    if (!popup) return nullptr;
    GameObject* root = popup->gameObject();
    Wire(root, "Body/Content/MainButton", popup, UIBonusPuzzleCompletedPopup::CONTINUE);
    Wire(root, "Body/Content/WatchVideo/Yes", popup, UIBonusPuzzleCompletedPopup::VIDEO_YES);
    Wire(root, "Body/Content/WatchVideo/No", popup, UIBonusPuzzleCompletedPopup::VIDEO_NO);
    return popup;
}

UIBonusPuzzleFound* BonusLayout::FoundOverlay(GameObject* parent, BonusPuzzles* bonus) {
    GameObject* root = FromTemplate("Bonus/BonusPuzzleFound", parent);
    auto* overlay = root ? root->GetComponent<UIBonusPuzzleFound>() : nullptr;
    // Without a manager the overlay is still built and returned, just not linked.
    if (overlay && bonus) bonus->uiBonusPuzzleFound = engine::Ref<UIBonusPuzzleFound>(overlay);
    return overlay;
}

} // namespace scenes
