#pragma once
// The bus's typed forms:
//   EventDispatcher<>             keyed by text names, an argument array; GlobalInstance() lives here
//   EventDispatcher<E>            keyed by E, an argument array
//   EventDispatcher<E, T...>      keyed by E, one to three typed arguments passed unchanged
#include "adclient/core/BaseEventDispatcher.h"
#include "adclient/core/MultipleParametersEventDispatcher.h"

#include <functional>
#include <string>

template <class E = void, class... T>
class EventDispatcher : public BaseEventDispatcher<E, std::function<void(const E&, const T&...)>> {
    static_assert(sizeof...(T) <= 3, "EventDispatcher takes up to three arguments");

public:
    void Publish(const E& event, const T&... arguments) {
        this->PublishImpl(event, [&](const auto& callback) { callback(event, arguments...); });
    }
};

template <class E> class EventDispatcher<E> : public MultipleParametersEventDispatcher<E> {};

template <> class EventDispatcher<void> : public MultipleParametersEventDispatcher<std::string> {
public:
    // The process-wide bus, made on first use and never replaced.
    static EventDispatcher& GlobalInstance() {
        static EventDispatcher instance;
        return instance;
    }
};
