#pragma once
// A short fingerprint of what a frame draws: every graphic's place, colour, clip and look (sprite, fill,
// picture, text). Two frames with the same fingerprint look the same, so the window need not redraw.
// Colours count as the renderer draws them (8 bits a channel), and a graphic or particle drawn fully
// transparent counts only as being there, so a fade below one level or a moving invisible thing
// changes nothing.
#include "engine/ui/Canvas.h"

#include <cstdint>
#include <vector>

namespace frontend {

class FrameFingerprint {
public:
    static std::uint64_t Of(const std::vector<engine::DrawItem>& items);
    // One graphic's share: equal for two items that draw the same pixels.
    static std::uint64_t OfItem(const engine::DrawItem& item);
    // Every item's share, and the fingerprint made of them.
    static std::vector<std::uint64_t> Items(const std::vector<engine::DrawItem>& items);
    static std::uint64_t Of(const std::vector<std::uint64_t>& shares);
};

} // namespace frontend
