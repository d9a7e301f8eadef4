#pragma once
// The note in other languages that the chapters above have puzzles in English only.
#include "puzzle/UIMapScrollingListItem.h"

namespace engine {
class Text;
}

class UIMapNotEnglish : public UIMapScrollingListItem {
public:
    float size = 300.0f;
    engine::Ref<engine::Text> message;
    template <class V> void Fields(V& v) {
        v("size", size);
        v("message", message);
    }

    void RemapReferences(const engine::CloneMap& map) override;
    void Init() {}
    float GetSize() override { return size; }
    void Refresh() override;
};
