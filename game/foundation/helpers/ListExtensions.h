#pragma once
// Debug helpers over lists.
#include "foundation/helpers/IEnumerableExtensions.h"

#include <algorithm>
#include <string>
#include <vector>

class ListExtensions {
public:
    // "[a,b,c]"
    template <class T> static std::string MakeString(const std::vector<T>& list) {
        return IEnumerableExtensions::MakeString(list);
    }

    // For each element that satisfies the predicate, the index at which the list first holds an equal
    // element (so equal elements all report the first one's index).
    template <class T, class Pred>
    static std::vector<int> FindIndices(const std::vector<T>& list, Pred&& predicate) {
        std::vector<int> indices;
        for (const auto& item : list)
            if (predicate(item))
                indices.push_back(static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin()));
        return indices;
    }
};
