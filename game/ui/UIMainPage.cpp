// The root UI's debug page: switches that hide the background, the top bar, the map and the crossword
// screen's pieces one by one, and the input's drag threshold.
#include "ui/UIMain.h"

#include "puzzle/UIAnagramGrid.h"
#include "puzzle/UIAssistanceButton.h"
#include "puzzle/UIClueImage.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIScreens.h"
#include "puzzle/UIWordGrid.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIMenuBar.h"

#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using engine::Gui;
using engine::GuiOptions;

// A switch for one object; greyed out when `enabled` is false or there is no object.
void Switch(engine::GameObject* object, const char* name, bool enabled, const GuiOptions& row) {
    bool wasEnabled = Gui::Enabled();
    Gui::Enabled(wasEnabled && enabled && object);
    bool on = object && object->ActiveSelf();
    if (Gui::Toggle(on, name, row) != on && object) object->SetActive(!on);
    Gui::Enabled(wasEnabled);
}

template <class C> engine::GameObject* ObjectOf(const engine::Ref<C>& ref) {
    return ref ? ref->gameObject() : nullptr;
}

} // namespace

void UIMain::Init() {
    _background = engine::GameObject::FindInScenes("Background");
}

void UIMain::Draw(const engine::Rect& rect) {
    const GuiOptions row = GuiOptions::Size(rect.width, rect.height * 0.045f);
    Gui::BeginArea(rect);
    Switch(_background.Get(), "Background", true, row);
    Switch(ObjectOf(engine::Ref<UIMenuBar>(UIMenuBar::Find())), "UIMenuBar", true, row);
    UIScreens* screens = UIScreens::Find();
    UIHomeScreen* home = screens ? screens->homeScreen.Get() : nullptr;
    if (home && home->visible() && UIMap::InstanceExists())
        Switch(UIMap::Instance()->gameObject(), "UIMap", true, row);
    UIPuzzleScreen* crossword = screens ? screens->puzzleScreen.Get() : nullptr;
    if (crossword && crossword->visible() && UIPuzzle::InstanceExists()) {
        UIPuzzle* puzzle = UIPuzzle::Instance();
        Switch(puzzle->gameObject(), "UIPuzzle", true, row);
        bool on = puzzle->gameObject()->ActiveSelf();
        Switch(ObjectOf(puzzle->wordGrid), "wordGrid", on, row);
        Switch(ObjectOf(puzzle->anagramGrid), "anagramGrid", on, row);
        Switch(ObjectOf(puzzle->addButton), "addButton", on, row);
        Switch(ObjectOf(puzzle->binButton), "binButton", on, row);
        Switch(ObjectOf(puzzle->clueImage), "clueImage", on, row);
        Switch(ObjectOf(puzzle->touchSquareText), "touchSquareText", on, row);
    }
    if (engine::EventSystem* system = eventSystem.Get()) {
        // No slider in the debug GUI: steps of one and ten pixels, kept within 0 to 100.
        Gui::Label("Pixel drag threshold: " + std::to_string(system->pixelDragThreshold), row);
        Gui::BeginHorizontal();
        const GuiOptions step = GuiOptions::Size(rect.width / 4, rect.height * 0.045f);
        for (int delta : {-10, -1, 1, 10})
            if (Gui::Button((delta > 0 ? "+" : "") + std::to_string(delta), step))
                system->pixelDragThreshold = std::clamp(system->pixelDragThreshold + delta, 0, 100);
        Gui::EndHorizontal();
    }
    Gui::EndArea();
}
