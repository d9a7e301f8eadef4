#pragma once
// The current implementation of service S.
#include "adclient/core/IServiceImplementation.h"

template <class S> class ServiceImplementationHolder {
public:
    static S* Implementation() { return implementation; }
    // Null, or the one already set, changes nothing. Otherwise the previous one hears it was removed,
    // then the new one hears it was set.
    static void Implementation(S* value) {
        if (!value || value == implementation) return;
        S* previous = implementation;
        implementation = value;
        if (auto* old = dynamic_cast<IServiceImplementation*>(previous)) old->OnRemovedAsImplementation();
        if (auto* now = dynamic_cast<IServiceImplementation*>(value)) now->OnSetAsImplementation(previous);
    }
    // Forgets the implementation without telling anyone (tests).
    static void Clear() { implementation = nullptr; }

private:
    static inline S* implementation = nullptr;
};
