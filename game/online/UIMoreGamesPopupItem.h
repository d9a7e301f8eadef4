#pragma once
// One app of the sibling-apps popup: its button and a tick when it is installed.
#include "online/CrossPromo.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

class UIMoreGamesPopupItem : public engine::Component {
public:
    CrossPromo::Game game = CrossPromo::Game::WordGrove;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> tick;
    template <class V> void Fields(V& v) {
        v("game", game);
        v("button", button);
        v("tick", tick);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Event<CrossPromo::Game> onButtonClick;

    void Start() override;
    void OnButton();
};
