#pragma once
// Banner suppression, in its least form until the game's banner loop lands: a count of the callers that
// want the banner hidden (each true is released by one false), which the loop will read.
class Banners {
public:
    static void Supress(bool suppress) {
        if (suppress)
            ++suppressions;
        else if (suppressions > 0)
            --suppressions;
    }
    static bool IsSupressed() { return suppressions > 0; }
    static inline int suppressions = 0;
};
