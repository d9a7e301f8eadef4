#pragma once
// A range whose bounds are each optional: closed at the start, open at the end.
#include <sstream>
#include <stdexcept>
#include <string>

namespace Quellow::Core {

template <class T> struct Interval {
    T Start{};
    bool HasStart = false;
    T End{};
    bool HasEnd = false;

    static Interval Create(T start, T end) { return {start, true, end, true}; }
    static Interval CreateLowerBound(T start) { return {start, true, T{}, false}; }
    static Interval CreateUpperBound(T end) { return {T{}, false, end, true}; }
    static Interval CreateNoBounds() { return {}; }

    bool IsInRange(const T& item) const {
        if (HasStart && item < Start) return false;
        return !HasEnd || item < End;
    }
    // A bound of one that lies in the other (so two ranges without bounds never overlap).
    bool Overlaps(const Interval& other) const {
        return (HasStart && other.IsInRange(Start)) || (HasEnd && other.IsInRange(End)) ||
               (other.HasStart && IsInRange(other.Start)) || (other.HasEnd && IsInRange(other.End));
    }
    static Interval Merge(const Interval& first, const Interval& second) {
        if (!first.Overlaps(second)) throw std::invalid_argument("Interval ranges do not overlap.");
        Interval merged;
        if (first.HasStart && second.HasStart) {
            merged.HasStart = true;
            merged.Start = second.Start < first.Start ? second.Start : first.Start;
        }
        if (first.HasEnd && second.HasEnd) {
            merged.HasEnd = true;
            merged.End = first.End < second.End ? second.End : first.End;
        }
        return merged;
    }
    // The end itself is a possible result, although it is not in range.
    T Clamp(T value) const {
        if (HasStart && value < Start) value = Start;
        if (HasEnd && End < value) value = End;
        return value;
    }

    std::string ToString() const {
        std::ostringstream out;
        out << "[";
        if (HasStart)
            out << Start << ", ";
        else
            out << "-Inf, ";
        if (HasEnd)
            out << End << "]";
        else
            out << "+Inf]";
        return out.str();
    }
};

} // namespace Quellow::Core
