#pragma once
// A scene component that registers the services of its container at its start step.
#include "adclient/core/ServiceImplementationsContainer.h"

#include "engine/core/Component.h"

class ServicesRegistererSceneComponent : public engine::Component {
public:
    void Start() override { container.RegisterServices(); }

    ServiceImplementationsContainer container;
};
