#pragma once
// Who holds a subscription on an event bus: an object's address, or, for a callback given without a
// subscriber, the token the bus handed back for it (C++ callbacks have no identity of their own).
#include <compare>
#include <cstdint>

struct EventSubscriber {
    EventSubscriber() = default;
    EventSubscriber(const void* object) : object(object) {}

    static EventSubscriber Token(std::uint64_t value) {
        EventSubscriber s;
        s.token = value;
        return s;
    }
    bool IsNull() const { return !object && !token; }

    auto operator<=>(const EventSubscriber&) const = default;

    const void* object = nullptr;
    std::uint64_t token = 0;
};
