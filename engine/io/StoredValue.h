#pragma once
// One value of the key-value store: text, a 32-bit int or a float, as the game set it.
#include <cstdint>
#include <string>

namespace engine {

struct StoredValue {
    enum class Kind : std::uint8_t { String = 0, Int = 1, Float = 2 };
    Kind kind = Kind::String;
    std::string text; // String values
    std::int32_t intValue = 0;
    float floatValue = 0.0f;

    static StoredValue OfString(std::string s) {
        StoredValue v;
        v.text = std::move(s);
        return v;
    }
    static StoredValue OfInt(std::int32_t i) {
        StoredValue v;
        v.kind = Kind::Int;
        v.intValue = i;
        return v;
    }
    static StoredValue OfFloat(float f) {
        StoredValue v;
        v.kind = Kind::Float;
        v.floatValue = f;
        return v;
    }
};

} // namespace engine
