#pragma once
// A bar of the whole map's progress; the map keeps it hidden.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/GameObject.h"

class UIMapOverallProgressIndicator : public BaseSceneComponent {
public:
    void Refresh() { gameObject()->SetActive(false); }
};
