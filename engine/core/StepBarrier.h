#pragma once
// The engine's exception barrier around every lifecycle step, routine step and hook:
// a throw is logged at exception level (message as the text, where it happened as the detail)
// and the program goes on.
#include <exception>
#include <string>

namespace engine {

class Component;

namespace detail {

void LogStepException(const Component* component, const char* step, const char* what);
void LogHookException(const char* where, const char* what);

template <typename F> inline void RunStep(const Component* component, const char* step, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        LogStepException(component, step, ex.what());
    } catch (...) {
        LogStepException(component, step, "unknown exception");
    }
}

template <typename F> inline void RunHook(const char* where, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        LogHookException(where, ex.what());
    } catch (...) {
        LogHookException(where, "unknown exception");
    }
}

} // namespace detail
} // namespace engine
