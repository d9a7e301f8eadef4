#pragma once
// Whole numbers for display: commas between groups of three digits, whatever the device's culture.
#include <cstdint>
#include <string>

namespace Toolbox {

class NumberHelper {
public:
    static std::string Format(std::int32_t value);
};

} // namespace Toolbox
