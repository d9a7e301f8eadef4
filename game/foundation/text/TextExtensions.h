#pragma once
// The alpha of a UI text's colour, keeping its hue.
#include "engine/ui/Text.h"

class TextExtensions {
public:
    static void SetColorAlpha(engine::Text* text, float a) { text->color.a = a; }
};
