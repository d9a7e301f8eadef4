#pragma once
// One value of the key-value store: text, a 32-bit int or a float, as the game set it.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct StoredValue {
    enum class Kind : std::uint8_t { String = 0, Int = 1, Float = 2 };
    Kind kind = Kind::String;
    // String values. The changes handed to a store's worker share the text instead of copying it; the
    // store overwrites a text in place only once nothing else holds it (see TextHandedOut).
    std::shared_ptr<std::string> shared;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;

    const std::string& Text() const {
        static const std::string none;
        return shared ? *shared : none;
    }

    static StoredValue OfString(std::string s) {
        StoredValue v;
        v.shared = std::make_shared<std::string>(std::move(s));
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
