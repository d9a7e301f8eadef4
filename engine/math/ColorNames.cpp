/*
 * Keeps one process-wide table from name to colour, with a mutex held for each registration and
 * lookup; hex parsing touches no shared state.
 */
#include "engine/math/ColorNames.h"

#include <charconv>
#include <map>
#include <mutex>

namespace engine {

namespace {
std::mutex mutex;
// Built on first use, so it exists however early Register runs. std::less<> lets Find search with
// a string_view without building a string.
std::map<std::string, Color, std::less<>>& Table() {
    static std::map<std::string, Color, std::less<>> table;
    return table;
}
} // namespace

void ColorNames::Register(std::string name, Color color) {
    std::lock_guard lock(mutex);
    // A name registered again takes the new colour.
    Table()[std::move(name)] = color;
}

std::optional<Color> ColorNames::Find(std::string_view name) {
    std::lock_guard lock(mutex);
    auto it = Table().find(name);
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

std::optional<Color> ColorNames::ParseHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds, nine give four; without the fourth, alpha stays 1.
    // "#ff8000" becomes 1, 128 / 255 (about 0.502), 0, 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* begin = text.data() + 1 + i * 2;
        auto r = std::from_chars(begin, begin + 2, value, 16);
        // The end pointer matters too: for "1g" from_chars succeeds but stops after one digit.
        if (r.ec != std::errc() || r.ptr != begin + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace engine
