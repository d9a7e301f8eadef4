#pragma once
// The label's sibling apps on the boot overlay: a button per app (apps 2, 3, 8, 9 and 11 have one), shown
// from the second launch on. Apps not installed come first; installed ones fill the slots that remain, and
// this game's own button never shows. A tap opens the app's store page (after a click-tracking request)
// and raises onClick, which the boot overlay reports.
#include "online/CrossPromo.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class BootMoreGames : public engine::Component {
public:
    static inline engine::Event<CrossPromo::Game> onClick;
    // The order the buttons take, left to right.
    static constexpr std::array<CrossPromo::Game, 5> Order = {
        CrossPromo::Game::SpellPebble, CrossPromo::Game::Pictogrid, CrossPromo::Game::LetterLoom,
        CrossPromo::Game::LetterFall, CrossPromo::Game::WordGrove};

    // ---- Set in the scene ----
    engine::Ref<engine::GameObject> gfx;
    // One button object per app, by value - 1.
    std::array<engine::Ref<engine::GameObject>, CrossPromo::GameCount> buttons;
    template <class V> void Fields(V& v) {
        v("gfx", gfx);
        static const char* names[CrossPromo::GameCount] = {"game1", "game2",  "game3", "game4",
                                                           "game5", "game6",  "game7", "game8",
                                                           "game9", "game10", "game11"};
        for (int i = 0; i < CrossPromo::GameCount; ++i)
            v(names[i], buttons[i]);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    bool initialised = false;

    // The short id the label's click tracking knows each app by; none for other values.
    static std::optional<std::string> TrackingGameId(CrossPromo::Game game);
    // Which buttons show, in Order, for this table and this many slots: the first pass takes apps that are
    // not installed, the second fills the remaining slots with installed ones.
    static std::vector<CrossPromo::Game> Choose(const CrossPromo& table, int slots);
    // 5 slots on a screen more than 1.5 times as high as wide, else 6.
    static int Slots(float width, float height);

    void Start() override;

    // Show and hide the row's graphics.
    void Show();
    void Hide();
    bool IsShowing() const;

    void OnButton(CrossPromo::Game game);

private:
    engine::Routine StartCR();
    static engine::Routine StoreRoutine(CrossPromo::Game game);
    std::vector<bool> wired = std::vector<bool>(CrossPromo::GameCount, false);
};
