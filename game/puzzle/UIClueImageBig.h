/*
 * Declares a component whose open state is its game object's active flag: Start closes it, and
 * Show and Hide flip the flag and raise the matching event.
 */
#pragma once
// The clue picture full screen; a touch anywhere closes it.
#include "puzzle/PuzzlesAsset.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class RawImage;
} // namespace engine

class UITouchBox;

class UIClueImageBig : public engine::Component {
public:
    // Static, so listeners can subscribe without having an instance.
    static inline engine::Event<> onShow;
    static inline engine::Event<> onHide;
    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<UITouchBox> fullScreenTouchBox;
    template <class V> void Fields(V& v) {
        v("image", image);
        v("canvasGroup", canvasGroup);
        v("fullScreenTouchBox", fullScreenTouchBox);
    }
    // LoadPicture gets its address, so it must live as long as the component.
    int puzzleNumber = 0;

    void Start() override;
    void SetPuzzle(const PuzzlesAsset::Puzzle& puzzle);
    void Show();
    void Hide();
    bool IsShowing() const;
};
