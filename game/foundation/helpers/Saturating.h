#pragma once
// Counters read back from a save: a stored value at the top of the range stays there instead of
// overflowing into a negative count.
#include <limits>

namespace Toolbox {

class Saturating {
public:
    static void Increment(int& counter) {
        if (counter < std::numeric_limits<int>::max()) ++counter;
    }
};

} // namespace Toolbox
