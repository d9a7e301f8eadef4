#pragma once
// A scene of its own for trying the cross-promotion screen: a load button per language, a show button,
// and the control panel (the scene's raycasters are off while the panel shows).
#include "online/MoreGamesDev.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
}

class MoreGamesTest : public engine::Component {
public:
    engine::Ref<MoreGamesDev> dev;
    // Each load button with the language it loads ("english", "french", ...).
    std::vector<std::pair<engine::Ref<engine::Button>, std::string>> loadButtons;
    engine::Ref<engine::Button> showButton;

    void Awake() override;
    void Start() override;
    void Update() override;

    void LoadIn(const std::string& language);
};
