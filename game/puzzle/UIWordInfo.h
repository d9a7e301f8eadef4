#pragma once
// The label under the picture that gives the selected word's length ("two words, 4 and 5 letters").
#include "puzzle/PuzzlesAsset.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Text;
}

class UIWordInfo : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    template <class V> void Fields(V& v) { v("text", text); }

    void Show();
    void Hide();
    void SetWord(const PuzzlesAsset::Puzzle::Word& word);
    // The label's text for a word.
    static std::string TextFor(const PuzzlesAsset::Puzzle::Word& word);
};
