#pragma once
// A growable set of 1-based bit numbers over 32-bit words: bit n lives in word (n - 1) / 32 at bit
// (n - 1) % 32, lowest bit first. Save records keep completed and found bonus puzzles in it; in JSON it is
// one member "list" of unsigned words.
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Bits {
public:
    // Bit numbers come from records and the cloud copy: anything past this is refused rather than
    // allocated (a million bits is far more than the game will ever number).
    static constexpr int MaxBit = 1 << 20;
    static constexpr std::size_t MaxWords = MaxBit / 32;

    std::vector<std::uint32_t> list;

    Bits() = default;
    // Reserves room for `capacity` bits; no word is stored yet.
    explicit Bits(int capacity);

    // True when the bit lies inside the stored words (set or not).
    bool HasBit(int bit) const;
    // The bit's value; false beyond the stored words.
    bool GetBit(int bit) const;
    // Grows the list with zero words up to the bit, then sets or clears it.
    void Set(int bit, bool value);
    void SetBit(int bit) { Set(bit, true); }
    void ClearBit(int bit) { Set(bit, false); }
    // Removes every word (the reserved room stays).
    void Clear() { list.clear(); }
    void CopyTo(Bits& other) const { other.list = list; }
    // Calls the action with every set bit in ascending order; returns how many.
    int ForAllSetBits(const std::function<void(int)>& action) const;
    int GetNumSetBits() const;

    bool operator==(const Bits&) const = default;

private:
    static bool Accepts(int bit, const char* operation);
};

// {"list":[...]}; a stored list longer than Bits::MaxWords is refused like any value that doesn't fit.
template <> struct engine::JsonCodec<Bits> {
    static void Write(JsonWriter& out, const Bits& bits) {
        out.BeginObject();
        out("list", bits.list);
        out.EndObject();
    }
    static void Read(JsonReader& in, Bits& bits) {
        Bits fresh;
        if (!in.TakeNull()) {
            in.BeginObject();
            std::string_view name;
            while (in.NextMember(name)) {
                if (name != "list" || in.TakeNull()) {
                    if (name != "list") in.SkipValue();
                    continue;
                }
                in.BeginArray();
                while (in.NextElement()) {
                    if (fresh.list.size() >= Bits::MaxWords)
                        in.Fail("a bit set longer than " + std::to_string(Bits::MaxWords) +
                                " words is refused");
                    fresh.list.push_back(static_cast<std::uint32_t>(in.ReadUInt(0xFFFFFFFFu)));
                }
            }
        }
        bits = std::move(fresh);
    }
};
