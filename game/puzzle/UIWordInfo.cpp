/*
 * Shows or hides the word-length label and builds its text from the string table, by the word's
 * letter count and split position.
 */
#include "puzzle/UIWordInfo.h"

#include "foundation/text/StringTable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UIWordInfo::Show() {
    gameObject()->SetActive(true);
    // Only x goes back to 0; the height set in the layout is kept.
    if (auto* rt = engine::RectTransform::Of(gameObject()))
        rt->AnchoredPosition({0, rt->AnchoredPosition().y});
}

void UIWordInfo::Hide() {
    gameObject()->SetActive(false);
}

std::string UIWordInfo::TextFor(const PuzzlesAsset::Puzzle::Word& word) {
    int length = static_cast<int>(word.letters.size());
    std::optional<std::string> s;
    // A single index is the split between two words: 9 letters split at 4 give 4 and 5.
    if (word.indices.size() == 1) {
        int split = word.indices.front();
        s = StringTable::Get("two_words", split, length - split);
    } else {
        s = StringTable::Get("one_word", length);
    }
    // A string missing from the table gives an empty label.
    return s.value_or(std::string());
}

void UIWordInfo::SetWord(const PuzzlesAsset::Puzzle::Word& word) {
    if (engine::Text* t = text.Get()) t->text = TextFor(word);
}
