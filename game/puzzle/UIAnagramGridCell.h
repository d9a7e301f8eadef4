#pragma once
// One letter of the letter pool. It shows its letter while its text is on; a letter placed in the grid
// stays in its place, greyed, until it is taken back.
#include "ui/UIObjectPoolObject.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIAnagramGridCell : public UIObjectPoolObject,
                          public engine::PointerDownHandler,
                          public engine::PointerExitHandler {
public:
    static inline engine::Event<UIAnagramGridCell*> onButtonClick;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Color activeColour{1, 1, 1, 1};
    engine::Color inactiveColour{0.5f, 0.5f, 0.5f, 1};
    engine::Color letterColour{1, 1, 1, 1};
    engine::Color pressedLetterColour{0, 0, 0, 1};
    template <class V> void Fields(V& v) {
        v("activeColour", activeColour);
        v("inactiveColour", inactiveColour);
        v("letterColour", letterColour);
        v("pressedLetterColour", pressedLetterColour);
    }
    engine::Ref<engine::RectTransform> imageRectTransform;
    char16_t letter = 0;

    std::string ToString() const;
    void OnCreateObject() override;
    void OnGetObjectFromPool() override;

    void SetLetter(char16_t c);
    char16_t GetLetter() const { return letter; }
    bool IsLetterVisible() const;
    void ShowLetter();
    void HideLetter();
    void Animate();
    void ShowBig();
    void ShowNormal();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnButtonClick();
};
