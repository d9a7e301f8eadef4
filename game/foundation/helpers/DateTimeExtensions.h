#pragma once
// Date-times in the British English forms the debug pages, crash keys and support logs show.
// None of these texts is ever parsed back.
#include "engine/core/DateTime.h"

#include <string>

namespace Toolbox {

class DateTimeExtensions {
public:
    // 05/03/2024 14:07:09
    static std::string ToStringEnglishGB(const engine::DateTime& dateTime);
    // 05/03/2024
    static std::string ToShortDateStringEnglishGB(const engine::DateTime& dateTime);
    // 05 March 2024
    static std::string ToLongDateStringEnglishGB(const engine::DateTime& dateTime);
};

} // namespace Toolbox
