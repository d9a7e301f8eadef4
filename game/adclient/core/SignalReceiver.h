#pragma once
// Implemented by components that take signals: a signal asks every component of its target object that
// implements this to run the method it names, with the signal's value when it has one.
#include <any>
#include <string_view>

class SignalReceiver {
public:
    virtual ~SignalReceiver() = default;
    // True when the method is one of this component's. `value` is null for a signal without argument.
    virtual bool OnSignal(std::string_view method, const std::any* value) = 0;
};
