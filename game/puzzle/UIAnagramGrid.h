#pragma once
// The letter pool: the selected word's letters and its decoys, one tile each, in the order the catalogue
// mixes them. It holds at most 12 tiles.
#include "puzzle/PuzzlesAsset.h"
#include "puzzle/UIAnagramGridCellPool.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
class GridLayoutGroup;
} // namespace engine

class UIAnagramGrid : public engine::Component {
public:
    static constexpr int MaxNumCells = 12;
    using Word = PuzzlesAsset::Puzzle::Word;

    engine::Event<UIAnagramGridCell*> onButtonClick;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<UIAnagramGridCellPool> cellPool;
    template <class V> void Fields(V& v) {
        v("gridLayoutGroup", gridLayoutGroup);
        v("canvasGroup", canvasGroup);
        v("cellPool", cellPool);
    }
    std::vector<UIAnagramGridCell*> allCells;
    int numCells = 0;
    float cellHeight = 160.0f;

    const Word* CurrentWord() const { return currentWord ? &*currentWord : nullptr; }

    void Awake() override;

    void SetWord(const Word& word);
    void SetWord(int puzzleIndex, int wordIndex);
    void ClearWord() { Clear(); }
    UIAnagramGridCell* FindCell(char16_t letter) const;
    void RemoveCell(UIAnagramGridCell* cell);
    int GetCells(std::vector<UIAnagramGridCell*>& list) const;
    void Interactable(bool value);
    void BlocksRaycasts(bool value);
    void CrashReportingLog() const;
    // Horizontal spacing for a pool of n tiles (a tile's width is this plus 88).
    static float SpacingFor(int n) { return static_cast<float>((MaxNumCells - n) * 4 + 8); }

private:
    void Clear();
    void Build();
    void RefreshLayout();
    void OnCellClick(UIAnagramGridCell* cell);

    std::optional<Word> currentWord;
};
