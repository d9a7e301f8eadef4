/*
 * Fills a row of buttons for sibling apps and opens an app's store page when its button is tapped.
 * Start runs a routine that waits for the CrossPromo table, lets Choose pick the apps, then
 * orders, shows and wires the buttons. A tap reaches OnButton, which starts StoreRoutine if the
 * table can show that app, and raises the static onClick event. Show and Hide only switch gfx, so
 * they work whether or not that set-up has finished.
 */
#include "online/BootMoreGames.h"

#include "foundation/helpers/Routines.h"

#include "platform/crosspromo/ContentStore.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"

#include <algorithm>

namespace {

bool Listed(const std::vector<CrossPromo::Game>& list, CrossPromo::Game game) {
    return std::find(list.begin(), list.end(), game) != list.end();
}

} // namespace

void BootMoreGames::RemapReferences(const engine::CloneMap& map) {
    map.Remap(gfx);
    for (auto& b : buttons)
        map.Remap(b);
}

std::optional<std::string> BootMoreGames::TrackingGameId(CrossPromo::Game game) {
    switch (game) {
    case CrossPromo::Game::PuzzleKite:
        return "pzkt";
    case CrossPromo::Game::WordGrove:
        return "wgrv";
    case CrossPromo::Game::LetterFall:
        return "ltfl";
    case CrossPromo::Game::TileHarbor:
        return "thbr";
    case CrossPromo::Game::QuizMeadow:
        return "qzmd";
    case CrossPromo::Game::ClueLantern:
        return "clnt";
    case CrossPromo::Game::WordOrchard:
        return "wdor";
    case CrossPromo::Game::Pictogrid:
        return "pgrd";
    case CrossPromo::Game::LetterLoom:
        return "ltlm";
    case CrossPromo::Game::GridHarvest:
        return "grhv";
    case CrossPromo::Game::SpellPebble:
        return "sppb";
    }
    return std::nullopt;
}

// A 1080 by 2340 screen has a ratio of about 2.17 and gets 5 slots; a ratio of exactly 1.5 still
// gets 6. The width test comes first to avoid dividing by zero, so a zero width also gives 6.
int BootMoreGames::Slots(float width, float height) {
    return width > 0 && height / width > 1.5f ? 5 : 6;
}

// Example with 4 slots, Pictogrid running and only LetterLoom installed among the others: the
// first pass takes SpellPebble, LetterFall and WordGrove, the second adds LetterLoom, and the last
// loop returns SpellPebble, LetterLoom, LetterFall, WordGrove. Apps without a table entry are
// passed over, so fewer than the requested slots may come back.
std::vector<CrossPromo::Game> BootMoreGames::Choose(const CrossPromo& table, int slots) {
    std::vector<CrossPromo::Game> shown;
    auto eligible = [&](CrossPromo::Game g) { return g != table.ThisGame() && table.GetInfo(g) != nullptr; };
    for (CrossPromo::Game g : Order)
        if (static_cast<int>(shown.size()) < slots && eligible(g) && !table.IsGameInstalled(g))
            shown.push_back(g);
    for (CrossPromo::Game g : Order)
        if (static_cast<int>(shown.size()) < slots && eligible(g) && !Listed(shown, g)) shown.push_back(g);
    // Keep Order's order whichever pass took them.
    std::vector<CrossPromo::Game> ordered;
    for (CrossPromo::Game g : Order)
        if (Listed(shown, g)) ordered.push_back(g);
    return ordered;
}

void BootMoreGames::Start() {
    StartCoroutine(StartCR());
}

engine::Routine BootMoreGames::StartCR() {
    while (!CrossPromo::Find())
        co_await engine::NextFrame();
    // The reference is used only up to the end of this routine, which does not suspend again, so
    // the table cannot be replaced between frames while it is held.
    const CrossPromo& table = *CrossPromo::Find();
    // Moving each button to the end in turn leaves them in Order's sequence. The array index is
    // the enum value minus one, so SpellPebble (11) is at index 10.
    for (CrossPromo::Game g : Order)
        if (engine::GameObject* b = buttons[static_cast<int>(g) - 1].Get()) b->SetAsLastSibling();
    std::vector<CrossPromo::Game> shown =
        Choose(table, Slots(engine::Display::Width(), engine::Display::Height()));
    // Goes through all the buttons, not just those in Order, so that one whose app was not chosen
    // is switched off.
    for (int i = 0; i < CrossPromo::GameCount; ++i) {
        engine::GameObject* b = buttons[i].Get();
        if (!b) continue;
        const auto game = static_cast<CrossPromo::Game>(i + 1);
        const bool show = Listed(shown, game);
        b->SetActive(show);
        // A second subscription would make one tap call OnButton twice, so each button is wired
        // once even if this routine runs again.
        if (show && !wired[i]) {
            wired[i] = true;
            if (auto* button = b->GetComponent<engine::Button>())
                button->onClick.Subscribe(this, [this, game] { OnButton(game); });
        }
    }
    std::string names;
    for (CrossPromo::Game g : shown)
        names += (names.empty() ? "" : ", ") + CrossPromo::GameName(g);
    engine::Debug::Log("[BootMoreGames] Sibling apps: " + (names.empty() ? std::string("none") : names));
    initialised = true;
}

void BootMoreGames::OnButton(CrossPromo::Game game) {
    // StoreRoutine is static and takes only the app, so it can run on the surrogate without
    // touching this component. The event below is raised even when no store page can be opened.
    if (const CrossPromo* table = CrossPromo::Find(); table && table->CanShowGameInAppStore(game))
        Toolbox::Routines::surrogate()->StartCoroutine(StoreRoutine(game));
    onClick.Raise(game);
}

engine::Routine BootMoreGames::StoreRoutine(CrossPromo::Game game) {
    const CrossPromo* table = CrossPromo::Find();
    if (!table) co_return;
    std::optional<std::string> from = TrackingGameId(table->ThisGame());
    std::optional<std::string> to = TrackingGameId(game);
    // Tracking needs both ids; when either is missing the page opens at once and nothing is
    // tracked.
    if (!from || !to) {
        table->ShowGameInAppStore(game);
        co_return;
    }
    const std::string query = "platform=google&gamefrom=" + platform::ContentStore::Encode(*from) +
                              "&gameto=" + platform::ContentStore::Encode(*to);
    co_await engine::NextFrame();
    // The table is looked up again because it may have gone during the frame just waited. The page
    // opens before tracking begins, so a slow request cannot delay it.
    if (const CrossPromo* t = CrossPromo::Find()) t->ShowGameInAppStore(game);
    if (platform::ContentStore* content = platform::ContentStore::Instance()) {
        platform::ContentStore::Poll tracking = content->Track(query);
        // The poll is called once a frame until it returns true.
        while (!tracking())
            co_await engine::NextFrame();
    }
}

void BootMoreGames::Show() {
    if (engine::GameObject* g = gfx.Get()) g->SetActive(true);
}

void BootMoreGames::Hide() {
    if (engine::GameObject* g = gfx.Get()) g->SetActive(false);
}

bool BootMoreGames::IsShowing() const {
    engine::GameObject* g = gfx.Get();
    return g && g->ActiveSelf();
}
