// The home screen's debug page: view, replay or play a puzzle by its number, straight from the home screen.
#include "ui/UIHomeScreen.h"

#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIScreens.h"

#include "engine/gui/Gui.h"

#include <charconv>
#include <string>

namespace {

// The whole text has to be one number that fits an int: "12" gives 12, while "12a", an empty field
// or an overflowing number gives 0. DebugCanOpen then refuses a number the map places in no
// chapter.
int ParsePuzzle(const std::string& text) {
    int number = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), number);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() ? number : 0;
}

} // namespace

bool UIHomeScreen::DebugCanOpen(DebugOpen kind, int puzzleNumber) const {
    Map* map = Map::Find();
    Progress* progress = Progress::Find();
    if (!visible() || !map || !progress || map->GetChapterNumberForPuzzleNumber(puzzleNumber) == 0)
        return false;
    // One comparison serves all three kinds. View and Replay make the right side true, so the
    // puzzle must be completed; Play makes it false, so it must not be.
    return progress->IsCompletedPuzzle(puzzleNumber) == (kind != DebugOpen::Play);
}

void UIHomeScreen::DebugOpenPuzzle(DebugOpen kind, int puzzleNumber) {
    if (!DebugCanOpen(kind, puzzleNumber)) return;
    UIScreens* screens = UIScreens::Find();
    UIPuzzleScreen* puzzleScreen = screens ? screens->puzzleScreen.Get() : nullptr;
    UIPuzzle* puzzle = UIPuzzle::Find();
    if (!puzzleScreen || !puzzle) return;
    // Every lookup is done by now, so a missing screen or puzzle leaves the home screen up instead
    // of hiding it with nothing in its place.
    Hide(false);
    puzzleScreen->Show(false);
    puzzle->SetPuzzle(puzzleNumber, kind == DebugOpen::Replay);
}

void UIHomeScreen::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const GuiOptions row = GuiOptions::Size(rect.width, rect.height * 0.05f);
    Gui::BeginArea(rect);
    _text = Gui::TextField(_text, row);
    int number = ParsePuzzle(_text);
    bool wasEnabled = Gui::Enabled();
    for (auto [kind, label] :
         {std::pair{DebugOpen::View, "View puzzle #"}, std::pair{DebugOpen::Replay, "Replay puzzle #"},
          std::pair{DebugOpen::Play, "Play puzzle #"}}) {
        // Combined with wasEnabled so that a page drawn disabled stays disabled; the loop's last
        // state is undone after it.
        Gui::Enabled(wasEnabled && DebugCanOpen(kind, number));
        if (Gui::Button(label + _text, row)) DebugOpenPuzzle(kind, number);
    }
    Gui::Enabled(wasEnabled);
    Gui::EndArea();
}
