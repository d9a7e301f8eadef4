#pragma once
// Appends "[a,b,c]" for any sequence to a builder (or a fresh one) and returns the builder's whole text.
#include "foundation/text/TextOf.h"

#include <string>

class IEnumerableExtensions {
public:
    template <class Range>
    static std::string MakeString(const Range& sequence, std::string* builder = nullptr) {
        std::string local;
        std::string& out = builder ? *builder : local;
        out += '[';
        bool first = true;
        for (const auto& item : sequence) {
            if (!first) out += ',';
            first = false;
            out += Toolbox::TextOf(item);
        }
        out += ']';
        return out;
    }
};
