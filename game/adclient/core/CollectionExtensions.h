#pragma once
// Emptiness test that also takes a missing collection.
#include <type_traits>

template <class C> bool IsNullOrEmpty(const C& collection) {
    if constexpr (std::is_pointer_v<C>)
        return !collection || collection->empty();
    else
        return collection.empty();
}
