#pragma once
// One square of the crossword grid, handed out by the grid's pool. Crossing words share the same square.
#include "ui/UIObjectPoolObject.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIWordGridCell : public UIObjectPoolObject {
public:
    // Every square's tap, whichever grid it belongs to.
    static inline engine::Event<UIWordGridCell*> onButtonClick;

    int row = -1;
    int col = -1;
    char16_t correctLetter = 0;
    char16_t currentLetter = 0; // 0: empty
    // Revealed, shown from the start or part of a solved word: it can no longer be taken out.
    bool permanent = false;

    // View parts, found below the square by name when the pool makes it ("Image", "Text", "Cheat",
    // "Across", "Down"); the button sits on the square itself.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> cheatText;
    engine::Ref<engine::Text> acrossText;
    engine::Ref<engine::Text> downText;
    engine::Ref<engine::RectTransform> imageRectTransform;
    engine::Ref<engine::RectTransform> textRectTransform;

    std::string ToString() const;
    void OnCreateObject() override;
    void OnGetObjectFromPool() override;

    // Writes the shown letter into the label (hidden when empty).
    void ShowLetter();
};
