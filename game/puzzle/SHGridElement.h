#pragma once
// One cell of the split-word screen's grids: a tile image with its letters. The solved list, the answer
// row and the fragment grid are made of these (the last two also take taps).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class SHGridElement : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("image", image);
        v("text", text);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void SetAlpha(float alpha);
    void SetImageColor(engine::Color colour);
    // An empty text switches the text off.
    void SetText(const std::string& letters);
    void SetTextVisible(bool visible);
    std::string Text() const;
    bool TextVisible() const;
};
