#include "foundation/helpers/NumberHelper.h"

#include <algorithm>

namespace Toolbox {

std::string NumberHelper::Format(std::int32_t value) {
    // The magnitude is taken in 64 bits so that the most negative int has one too.
    std::int64_t wide = value;
    std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
    std::string reversed;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) reversed += ',';
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (value < 0) reversed += '-';
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

} // namespace Toolbox
