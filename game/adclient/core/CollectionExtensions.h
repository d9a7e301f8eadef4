#pragma once
// Emptiness test that also takes a missing collection.
template <class C> bool IsNullOrEmpty(const C* collection) {
    return !collection || collection->empty();
}
template <class C> bool IsNullOrEmpty(const C& collection) {
    return collection.empty();
}
