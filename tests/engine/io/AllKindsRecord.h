/*
 * Both structs list their members to a visitor: Fields calls it once per member with a name and a
 * reference it may read or overwrite, so one list serves both directions. A member left out of
 * Fields is invisible to the visitor.
 */
#pragma once
// A record with a member of every kind the JSON layer reads and writes, for its tests and its fuzz target.
#include "engine/core/DateTime.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

enum class Mode { Classic = 0, Mixup = 1 };

struct Inner {
    int a = 1;
    std::string s = "x";
    template <class V> void Fields(V& v) {
        v("a", a);
        v("s", s);
    }
    bool operator==(const Inner&) const = default;
};

struct Record {
    // Several defaults are neither zero nor empty, so a reader that leaves i alone (5) can be told
    // from one that stored 0.
    int i = 5;
    std::string s = "def";
    std::uint32_t u = 0;
    std::int64_t big = 0;
    float f = 0.5f;
    double d = 0.0;
    bool b = false;
    Mode mode = Mode::Classic;
    std::vector<int> list{1, 2, 3};
    // JSON object keys are text, so the int keys here and the enum keys of byMode have to be
    // converted both ways.
    std::map<int, int> byInt;
    std::map<std::string, int> byName;
    std::map<Mode, std::vector<int>> byMode;
    std::optional<int> opt = 7;
    Inner inner;
    std::vector<Inner> inners;
    std::optional<Inner> maybe;
    std::u16string letters;
    char16_t letter = u'A';
    std::vector<bool> flags;
    std::optional<engine::DateTime> when;
    std::vector<engine::DateTime> days;

    template <class V> void Fields(V& v) {
        v("i", i);
        v("s", s);
        v("u", u);
        v("big", big);
        v("f", f);
        v("d", d);
        v("b", b);
        v("mode", mode);
        v("list", list);
        v("byInt", byInt);
        v("byName", byName);
        v("byMode", byMode);
        v("opt", opt);
        v("inner", inner);
        v("inners", inners);
        v("maybe", maybe);
        v("letters", letters);
        v("letter", letter);
        v("flags", flags);
        v("when", when);
        v("days", days);
    }
};

} // namespace jsontest
