#pragma once
// A priority queue stored as an array-backed binary min-heap: Pop and Peek give the element the
// comparer orders first. Writes through the index operations bypass the order; the next Push, Pop or
// Peek restores it.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Quellow::Core {

template <class T, class Compare = std::less<T>> class BinaryHeap {
public:
    BinaryHeap() : BinaryHeap(1) {}
    explicit BinaryHeap(int capacity, Compare comparer = Compare())
        : array(static_cast<std::size_t>(capacity > 0 ? capacity : 0)), comparer(std::move(comparer)) {}

    int Count() const { return count; }
    int Capacity() const { return static_cast<int>(array.size()); }

    const T& operator[](int index) const { return array[Checked(index)]; }
    void Set(int index, T value) {
        array[Checked(index)] = std::move(value);
        forceHeapify = true;
    }

    // Puts the element at the position (0 .. Count), moving the later ones up.
    void Insert(T element, int index) {
        if (index < 0 || index > count)
            throw std::out_of_range("BinaryHeap: insert position " + std::to_string(index));
        Grow();
        for (int i = count; i > index; --i)
            array[i] = std::move(array[i - 1]);
        array[index] = std::move(element);
        ++count;
        forceHeapify = true;
    }
    // The last element takes the freed position.
    void RemoveAt(int index) {
        Checked(index);
        --count;
        array[index] = std::move(array[count]);
        array[count] = T();
        forceHeapify = true;
    }

    void Push(T element) {
        Heapify();
        Grow();
        array[count++] = std::move(element);
        CascadeUp(count - 1);
    }
    T Pop() {
        if (count == 0) throw std::out_of_range("BinaryHeap: Pop on an empty heap");
        Heapify();
        T top = std::move(array[0]);
        --count;
        if (count > 0) {
            array[0] = std::move(array[count]);
            CascadeDown();
        }
        array[count] = T();
        return top;
    }
    const T& Peek() {
        if (count == 0) throw std::out_of_range("BinaryHeap: Peek on an empty heap");
        Heapify();
        return array[0];
    }

    // Restores the order after index writes.
    void Heapify() {
        if (count == 0 || !forceHeapify) return;
        for (int length = 2; length <= count; ++length)
            CascadeUp(length - 1);
        forceHeapify = false;
    }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= count)
            throw std::out_of_range("BinaryHeap: index " + std::to_string(index));
        return static_cast<std::size_t>(index);
    }
    // Twice the length when full, and at least one place (a heap made with capacity 0 grows too).
    void Grow() {
        if (count < static_cast<int>(array.size())) return;
        array.resize(array.empty() ? 1 : array.size() * 2);
    }
    void CascadeUp(int i) {
        while (i > 0) {
            int parent = (i - 1) / 2;
            if (!comparer(array[i], array[parent])) return;
            std::swap(array[i], array[parent]);
            i = parent;
        }
    }
    void CascadeDown() {
        int i = 0;
        while (true) {
            int best = i;
            int left = 2 * i + 1, right = 2 * i + 2;
            if (left < count && comparer(array[left], array[best])) best = left;
            if (right < count && comparer(array[right], array[best])) best = right;
            if (best == i) return;
            std::swap(array[i], array[best]);
            i = best;
        }
    }

    std::vector<T> array;
    int count = 0;
    Compare comparer;
    bool forceHeapify = false;
};

} // namespace Quellow::Core
