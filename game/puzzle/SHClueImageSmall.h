/*
 * Holds the references behind the small clue picture: Init fills in the image, and AddListener
 * ties an action to the button.
 */
#pragma once
// The split-word screen's clue picture; a tap opens it full screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class CanvasGroup;
class RawImage;
class Texture;
} // namespace engine

class SHClueImageSmall : public engine::Component {
public:
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    // The names given here go with the same three references that RemapReferences handles, so a
    // new reference belongs in both.
    template <class V> void Fields(V& v) {
        v("rawImage", rawImage);
        v("canvasGroup", canvasGroup);
        v("button", button);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Init(std::shared_ptr<engine::Texture> picture);
    void AddListener(std::function<void()> action);
};
