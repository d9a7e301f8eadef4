#pragma once
// A pair of values.
template <class A, class B> struct Tuple {
    Tuple(A first, B second) : First(std::move(first)), Second(std::move(second)) {}
    A First;
    B Second;
};
