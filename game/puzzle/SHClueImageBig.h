#pragma once
// The split-word clue picture full screen; a touch that ends on it closes it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace engine {
class CanvasGroup;
class RawImage;
class Texture;
} // namespace engine
class UITouchBox;

class SHClueImageBig : public engine::Component {
public:
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<UITouchBox> fullScreenTouchBox;
    template <class V> void Fields(V& v) {
        v("rawImage", rawImage);
        v("canvasGroup", canvasGroup);
        v("fullScreenTouchBox", fullScreenTouchBox);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // Sets the picture and closes the view.
    void Init(std::shared_ptr<engine::Texture> picture);
    void Show();
    void Hide();
    bool IsShowing() const;
    void AddListener(std::function<void()> action);
};
