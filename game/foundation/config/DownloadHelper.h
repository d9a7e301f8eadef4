#pragma once
// Routines that fetch a URL with a plain GET and hand the body to an action, exactly once: none when the
// request failed (the error is logged). The engine's default time-out applies.
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Toolbox {

class DownloadHelper {
public:
    static engine::Routine
    DownloadBytes(std::string url, std::function<void(std::optional<std::vector<std::uint8_t>>)> action);
    static engine::Routine DownloadText(std::string url,
                                        std::function<void(std::optional<std::string>)> action);
};

} // namespace Toolbox
