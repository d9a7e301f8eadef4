#pragma once
// A list of objects that each make themselves the implementation of their service.
#include "engine/core/Object.h"

#include <vector>

class ServiceImplementationsContainer {
public:
    // In list order, every element that is a service implementation.
    void RegisterServices() const;
    // Drops the elements that are not service implementations.
    void Validate();

    std::vector<engine::Ref<engine::Object>> services;
};
