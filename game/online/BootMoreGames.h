#pragma once
// The cross-promotion buttons on the boot overlay: one button per app of the label, each reporting its
// app through onClick. Until the cross-promotion catalogue fills them, the scene sets none up and Show
// and Hide only switch the (empty) row.
#include "online/CrossPromo.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <utility>
#include <vector>

namespace engine {
class Button;
}

class BootMoreGames : public engine::Component {
public:
    static inline engine::Event<CrossPromo::Game> onClick;

    // The buttons and the app each one promotes; set up in the scene.
    std::vector<std::pair<engine::Ref<engine::Button>, CrossPromo::Game>> buttons;

    void Awake() override;
    void OnDestroy() override;

    // Show and hide the buttons' graphics (the row's children).
    void Show();
    void Hide();
    bool IsShowing() const { return showing; }

private:
    void SetShowing(bool show);
    std::vector<engine::EventToken> tokens;
    bool showing = true;
};
