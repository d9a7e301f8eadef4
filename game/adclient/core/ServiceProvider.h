/*
 * Puts a lazily made default in front of the static slot in ServiceImplementationHolder. The
 * public calls go through SetUp first, directly or through one another, so the slot is prepared
 * before it is read or replaced.
 */
#pragma once
// Service S with a default implementation D, made on first use, which stands whenever no other
// implementation is set.
#include "adclient/core/ServiceImplementationHolder.h"

#include "foundation/helpers/TypeName.h"

#include "engine/core/Debug.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

template <class S, class D> class ServiceProvider {
    static_assert(std::is_base_of_v<S, D>, "ServiceProvider: the default implementation must be a service");

public:
    static S* Implementation() {
        SetUp();
        return ServiceImplementationHolder<S>::Implementation();
    }
    // Null means the default.
    static void Implementation(S* value) {
        SetUp();
        ServiceImplementationHolder<S>::Implementation(value ? value : DefaultImplementation());
    }
    static void ResetImplementation() { Implementation(nullptr); }
    static D* DefaultImplementation() {
        SetUp();
        return defaultImplementation.get();
    }

private:
    static void SetUp() {
        static const bool once = [] {
            // An implementation already in the holder wins: it is kept and no D is made, so
            // DefaultImplementation() then returns null.
            if (ServiceImplementationHolder<S>::Implementation()) {
                engine::Debug::LogWarning(
                    std::string("[ServiceProvider] - Duplicate initialization of the service ") +
                    ::TypeName(typeid(S)) + "!");
                return true;
            }
            defaultImplementation = std::make_unique<D>();
            // The holder may call OnSetAsImplementation here, inside the static's initialisation,
            // so that hook must not call back into this provider.
            ServiceImplementationHolder<S>::Implementation(defaultImplementation.get());
            return true;
        }();
        (void)once;
    }

    static inline std::unique_ptr<D> defaultImplementation;
};
