#pragma once
// Where an outside service's installed implementation lives: one slot a service interface, owned here,
// replaced by Install and read by Instance.
#include <memory>

namespace platform {

template <class T> class ServiceSlot {
public:
    static T* Get() { return Slot().get(); }
    static void Set(std::unique_ptr<T> service) { Slot() = std::move(service); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> service;
        return service;
    }
};

} // namespace platform
