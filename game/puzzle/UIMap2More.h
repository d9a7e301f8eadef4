#pragma once
// The item at the top of the split-word map: the mode's title and a button to the label's other games,
// which works once their catalogue has loaded.
#include "puzzle/UIMapScrollingListItem.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class UIMap2More : public UIMapScrollingListItem {
public:
    float size = 300.0f;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> message;
    template <class V> void Fields(V& v) {
        v("size", size);
        v("button", button);
        v("message", message);
    }

    void RemapReferences(const engine::CloneMap& map) override;
    void Init();
    float GetSize() override { return size; }
    void Refresh() override;
    void OnButton();
};
