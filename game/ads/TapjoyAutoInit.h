#pragma once
// Starts the older offer-wall wrapper once its holder has picked it, unless it is the inactive variant.
// In a scene without that generation it waits for the whole run and does nothing else.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Routine.h"

class TapjoyAutoInit : public BaseSceneComponent {
public:
    void Start() override;

private:
    engine::Routine StartCR();
};
