#pragma once
// What the flush loop writes in round n, so the test can tell a flushed value from a torn one.
#include <string>

namespace kvkill {

constexpr int kKeys = 20;

inline std::string Key(int k) {
    return "GameSave.Record" + std::to_string(k);
}

// Up to 2 KB, a different length and letter every round.
inline std::string Value(int round, int k) {
    std::string v = "round " + std::to_string(round) + " key " + std::to_string(k) + ":";
    v.append(static_cast<std::size_t>((round * 131 + k * 17) % 2000),
             static_cast<char>('a' + (round + k) % 26));
    return v;
}

} // namespace kvkill
