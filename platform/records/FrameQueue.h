#pragma once
// Answers a scripted stand-in gives later: each runs at the Step call (one a frame) that counts its
// delay down to 0; a delay below 0 never comes. A delay of 0 runs at once.
#include <functional>
#include <vector>

namespace platform {

class FrameQueue {
public:
    void Later(int frames, std::function<void()> run) {
        if (frames == 0) {
            run();
            return;
        }
        waiting_.push_back({frames, std::move(run)});
    }
    void Step() {
        std::vector<std::function<void()>> due;
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            if (it->frames > 0 && --it->frames == 0) {
                due.push_back(std::move(it->run));
                it = waiting_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& run : due)
            run();
    }
    int Pending() const { return static_cast<int>(waiting_.size()); }

private:
    struct Waiting {
        int frames;
        std::function<void()> run;
    };
    std::vector<Waiting> waiting_;
};

} // namespace platform
