#pragma once
// A bus whose callbacks take the event and an argument array. A publish without arguments hands every
// callback a one-element array holding nothing.
#include "adclient/core/BaseEventDispatcher.h"

#include <any>
#include <functional>
#include <vector>

template <class E>
class MultipleParametersEventDispatcher
    : public BaseEventDispatcher<E, std::function<void(const E&, const std::vector<std::any>&)>> {
public:
    using Arguments = std::vector<std::any>;

    // A null array (none given) is delivered as the shared one-element array holding nothing.
    void Publish(const E& event, const Arguments* arguments = nullptr) {
        const Arguments& delivered = arguments ? *arguments : ArrayWithNull();
        this->PublishImpl(event, [&](const auto& callback) { callback(event, delivered); });
    }
    void Publish(const E& event, const Arguments& arguments) { Publish(event, &arguments); }

    static const Arguments& ArrayWithNull() {
        static const Arguments arrayWithNull{std::any()};
        return arrayWithNull;
    }
};
