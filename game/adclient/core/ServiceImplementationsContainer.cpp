/*
 * Picks out, by dynamic_cast, the listed objects that implement IServiceImplementation, either to
 * let each install itself or to prune the others. A null from Get() also casts to null, so it is
 * skipped or erased.
 */
#include "adclient/core/ServiceImplementationsContainer.h"

#include "adclient/core/IServiceImplementation.h"

#include <algorithm>

void ServiceImplementationsContainer::RegisterServices() const {
    for (const auto& service : services)
        if (auto* implementation = dynamic_cast<IServiceImplementation*>(service.Get()))
            implementation->SetSelfAsImplementation();
}

void ServiceImplementationsContainer::Validate() {
    services.erase(std::remove_if(services.begin(), services.end(),
                                  [](const engine::Ref<engine::Object>& s) {
                                      return !dynamic_cast<IServiceImplementation*>(s.Get());
                                  }),
                   services.end());
}
