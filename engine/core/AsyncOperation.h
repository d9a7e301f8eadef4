#pragma once
// Something that finishes over later frames (a scene load, a web request, a file read).
// Routines await it by polling IsDone() once per frame: `co_await engine::WaitFor(op)`.
#include <memory>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    // 0..1; 1 once done.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace engine
