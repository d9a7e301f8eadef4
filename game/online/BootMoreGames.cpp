#include "online/BootMoreGames.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void BootMoreGames::Awake() {
    for (auto& [button, game] : buttons) {
        if (!button) continue;
        CrossPromo::Game app = game;
        tokens.push_back(button->onClick.Subscribe([app] { onClick.Raise(app); }));
    }
}

void BootMoreGames::OnDestroy() {
    for (std::size_t i = 0; i < buttons.size() && i < tokens.size(); ++i)
        if (buttons[i].first) buttons[i].first->onClick.Unsubscribe(tokens[i]);
    tokens.clear();
}

void BootMoreGames::Show() {
    SetShowing(true);
}

void BootMoreGames::Hide() {
    SetShowing(false);
}

void BootMoreGames::SetShowing(bool show) {
    showing = show;
    engine::GameObject* row = gameObject();
    for (std::size_t i = 0; i < row->ChildCount(); ++i)
        row->GetChild(i)->SetActive(show);
}
