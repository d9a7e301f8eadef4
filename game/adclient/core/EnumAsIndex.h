#pragma once
// Names the enumeration whose values index a list (for editor tools). Only an enumeration fits, which
// the compiler checks.
#include <type_traits>
#include <typeinfo>

template <class E> struct EnumAsIndex {
    static_assert(std::is_enum_v<E>, "EnumAsIndex: the target type is not an enum");
    static const std::type_info& TargetEnumType() { return typeid(E); }
};
