#pragma once
// Every singleton class's helper state in one list, so a new run in the same process (tests launch the
// game several times) starts without the last run's instances or its quitting flags.
#include <functional>
#include <mutex>
#include <vector>

class SingletonEngineObjectHelpers {
public:
    static void ResetAll() {
        std::vector<std::function<void()>> copy;
        {
            std::lock_guard lock(Mutex());
            copy = Resets();
        }
        for (auto& reset : copy)
            reset();
    }
    static void Add(std::function<void()> reset) {
        std::lock_guard lock(Mutex());
        Resets().push_back(std::move(reset));
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};
