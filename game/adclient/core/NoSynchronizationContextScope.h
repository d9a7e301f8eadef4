#pragma once
// Code here has no synchronisation context to leave: entering the scope changes nothing, and the
// disposable it answers restores nothing.
class NoSynchronizationContextScope {
public:
    class Disposable {
    public:
        void Dispose() {}
    };
    [[nodiscard]] static Disposable Enter() { return {}; }
};
