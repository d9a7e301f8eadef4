#pragma once
// Whether an operation worked, and what it gave.
template <class T> struct OperationResult {
    bool Success = false;
    T Result{};

    static OperationResult FailedOperationResult() { return {}; }
};
