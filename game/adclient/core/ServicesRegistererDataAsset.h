#pragma once
// A data asset that registers the services of its container when asked.
#include "adclient/core/ServiceImplementationsContainer.h"

#include "engine/core/Object.h"

class ServicesRegistererDataAsset : public engine::Object {
public:
    void RegisterServices() const { container.RegisterServices(); }
    void Validate() { container.Validate(); }

    ServiceImplementationsContainer container;
};
