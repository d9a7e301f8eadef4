#pragma once
// Debug watch component that every manager carries, for editor tools the game doesn't have: it removes
// itself as it wakes and holds nothing.
#include "engine/core/Component.h"

class Watcher : public engine::Component {
public:
    void Awake() override;
};
