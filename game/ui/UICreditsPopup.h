#pragma once
// The people who made the game. Any button or the background closes it.
#include "ui/UIPopup.h"

namespace engine {
class Text;
}

class UICreditsPopup : public UIPopup {
public:
    engine::Ref<engine::Text> names;
    template <class V> void Fields(V& v) {
        v("names", names);
    }

    // The team, one name a line.
    static const char* const kNames;

    void Start() override;
};
