#pragma once
// Which pool tile filled which grid square, so a square tapped empty gives its tile back. Squares filled
// by a hint or a solved word are never linked.
#include "engine/core/Component.h"

#include <array>

class UIWordGridCell;
class UIAnagramGridCell;

class UICellLinker : public engine::Component {
public:
    static constexpr int MaxNumCells = 12;

    std::array<UIWordGridCell*, MaxNumCells> wordGridCells{};
    std::array<UIAnagramGridCell*, MaxNumCells> anagramGridCells{};

    // Stores the pair in the first free slot; with all 12 taken nothing is stored.
    void Add(UIWordGridCell* square, UIAnagramGridCell* tile);
    void Remove(const UIWordGridCell* square);
    void Remove(const UIAnagramGridCell* tile);
    void Clear();
    UIAnagramGridCell* GetLinkedCell(const UIWordGridCell* square) const;
    UIWordGridCell* GetLinkedCell(const UIAnagramGridCell* tile) const;
    bool IsLinked(const UIWordGridCell* square) const { return GetLinkedCell(square) != nullptr; }
    bool IsLinked(const UIAnagramGridCell* tile) const { return GetLinkedCell(tile) != nullptr; }

private:
    // The first slot holding the cell, -1 for none.
    template <class T> static int Find(const std::array<T*, MaxNumCells>& slots, const T* cell) {
        for (int i = 0; i < MaxNumCells; ++i)
            if (slots[static_cast<std::size_t>(i)] == cell) return i;
        return -1;
    }
    void RemoveSlot(int slot);
};
