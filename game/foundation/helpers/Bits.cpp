/*
 * Stores 1-based bit numbers in 32-bit words that grow only when Set reaches past them. HasBit,
 * GetBit and Set pass the number through Accepts first, so zero, negative and oversized bits are
 * logged and never become an index.
 */
#include "foundation/helpers/Bits.h"

#include "engine/core/Debug.h"

#include <bit>
#include <string>

Bits::Bits(int capacity) {
    if (capacity <= 0) return;
    if (capacity > MaxBit) capacity = MaxBit;
    // Bit 32 still fits the first word and bit 33 needs a second: (33 - 1) / 32 + 1 = 2.
    list.reserve(static_cast<std::size_t>((capacity - 1) / 32 + 1));
}

bool Bits::Accepts(int bit, const char* operation) {
    if (bit >= 1 && bit <= MaxBit) return true;
    engine::Debug::LogError(std::string("[Bits] ") + operation + ": bit " + std::to_string(bit) +
                            " is outside 1.." + std::to_string(MaxBit));
    return false;
}

bool Bits::HasBit(int bit) const {
    if (!Accepts(bit, "HasBit")) return false;
    return static_cast<std::size_t>((bit - 1) / 32) < list.size();
}

bool Bits::GetBit(int bit) const {
    if (!Accepts(bit, "GetBit")) return false;
    auto index = static_cast<std::size_t>((bit - 1) / 32);
    if (index >= list.size()) return false;
    return (list[index] >> ((bit - 1) % 32)) & 1u;
}

void Bits::Set(int bit, bool value) {
    if (!Accepts(bit, "Set")) return;
    auto index = static_cast<std::size_t>((bit - 1) / 32);
    // Resizing comes before the write below, and clearing a bit past the end grows the list too.
    if (index >= list.size()) list.resize(index + 1, 0u);
    std::uint32_t mask = 1u << ((bit - 1) % 32);
    if (value)
        list[index] |= mask;
    else
        list[index] &= ~mask;
}

int Bits::ForAllSetBits(const std::function<void(int)>& action) const {
    int count = 0;
    for (std::size_t w = 0; w < list.size(); ++w) {
        std::uint32_t word = list[w];
        while (word != 0) {
            int position = std::countr_zero(word);
            // Drops the lowest set bit, so the loop runs once per set bit. The word is a copy, so
            // an action that changes this word doesn't alter the current pass over it.
            word &= word - 1;
            action(static_cast<int>(w * 32) + position + 1);
            ++count;
        }
    }
    return count;
}

int Bits::GetNumSetBits() const {
    int count = 0;
    for (auto word : list)
        count += std::popcount(word);
    return count;
}
