#pragma once
// A class that can stand as the current implementation of a service and hears when it starts and stops
// being it.
class IServiceImplementation {
public:
    virtual ~IServiceImplementation() = default;
    // Makes this object the implementation of its service.
    virtual void SetSelfAsImplementation() = 0;
    // `previous` is the implementation this one replaces, or null.
    virtual void OnSetAsImplementation(const void* previous) = 0;
    virtual void OnRemovedAsImplementation() = 0;
};
