#pragma once
// A text of the UI that shows a string-table text: `id` with up to two arguments, set as soon as the
// table is loaded, and a font size per language (the longer languages often need a smaller one).
#include "engine/app/SystemLanguage.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class UILocalisedText : public engine::Text {
public:
    struct FontSizeSetting {
        engine::SystemLanguage language = engine::SystemLanguage::Unknown;
        int fontSize = 0;
    };

    std::string id;
    std::string p0;
    std::string p1;
    std::vector<FontSizeSetting> fontSizeSettings;
    bool textSet = false;
    template <class V> void Fields(V& v) {
        Text::Fields(v);
        v("id", id);
        v("p0", p0);
        v("p1", p1);
    }

    // Puts the table text on the label: with both arguments, with p0 alone, or with none; an empty id
    // leaves the text as authored.
    void SetText();

    void OnEnable() override;
    void Start() override;

private:
    engine::Routine WaitForTableCR();
};
