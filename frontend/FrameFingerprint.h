#pragma once
// A short fingerprint of what a frame draws: every graphic's place, colour, clip and look (sprite, fill,
// picture, text). Two frames with the same fingerprint look the same, so the window need not redraw.
#include "engine/ui/Canvas.h"

#include <cstdint>
#include <vector>

namespace frontend {

class FrameFingerprint {
public:
    static std::uint64_t Of(const std::vector<engine::DrawItem>& items);
};

} // namespace frontend
