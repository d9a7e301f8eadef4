#pragma once
// The settings popup's info line: "Player id: ..." while a cloud record exists, empty otherwise.
#include "engine/ui/Text.h"

class UICloudPlayerId : public engine::Text {
public:
    template <class V> void Fields(V& v) { Text::Fields(v); }
    void Update() override;
};
