/*
 * Keeps the pairs in two parallel arrays: the same index in both holds one square and its tile, so
 * lookups work from either side and removal clears both halves. A null square marks a free slot,
 * which Add can use again.
 */
#include "puzzle/UICellLinker.h"

void UICellLinker::Add(UIWordGridCell* square, UIAnagramGridCell* tile) {
    for (int i = 0; i < MaxNumCells; ++i)
        if (!wordGridCells[i]) {
            wordGridCells[i] = square;
            anagramGridCells[i] = tile;
            return;
        }
}

void UICellLinker::Remove(const UIWordGridCell* square) {
    // Null must not reach Find: free slots hold null, so it would match one of them.
    RemoveSlot(square ? Find(wordGridCells, square) : -1);
}

void UICellLinker::Remove(const UIAnagramGridCell* tile) {
    RemoveSlot(tile ? Find(anagramGridCells, tile) : -1);
}

void UICellLinker::RemoveSlot(int slot) {
    if (slot < 0) return;
    wordGridCells[static_cast<std::size_t>(slot)] = nullptr;
    anagramGridCells[static_cast<std::size_t>(slot)] = nullptr;
}

void UICellLinker::Clear() {
    wordGridCells.fill(nullptr);
    anagramGridCells.fill(nullptr);
}

UIAnagramGridCell* UICellLinker::GetLinkedCell(const UIWordGridCell* square) const {
    int slot = square ? Find(wordGridCells, square) : -1;
    return slot < 0 ? nullptr : anagramGridCells[static_cast<std::size_t>(slot)];
}

UIWordGridCell* UICellLinker::GetLinkedCell(const UIAnagramGridCell* tile) const {
    int slot = tile ? Find(anagramGridCells, tile) : -1;
    return slot < 0 ? nullptr : wordGridCells[static_cast<std::size_t>(slot)];
}
