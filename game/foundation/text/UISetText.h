#pragma once
// Fills the text of its object once with a string-table text (no arguments), then removes itself.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>

class UISetText : public engine::Component {
public:
    std::string id;
    // The text it fills; the object's own text when not set.
    engine::Text* text = nullptr;
    template <class V> void Fields(V& v) {
        v("id", id);
        v("text", text);
    }

    void OnEnable() override;
    void Start() override;

private:
    engine::Routine WaitForTableCR();
    void Set();
    bool done = false;
};
