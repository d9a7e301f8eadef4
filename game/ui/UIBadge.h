#pragma once
// A notification badge (a dot or a number) on a button. Its body is the canvas group's object; showing or
// hiding it announces the change only when the visibility really changed.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine

class UIBadge : public BaseSceneComponent {
public:
    // Set in the scene; without a canvas group the badge's own object is the body.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;

    engine::Event<> OnVisibilityChangedEvent;

    UIBadge() = default;
    // A clone has no listeners.
    UIBadge(const UIBadge& other)
        : BaseSceneComponent(other), canvasGroup(other.canvasGroup), icon(other.icon), text(other.text) {}

    bool isVisible() const;
    void Show(bool show);
    void SetText(const std::string& value);

    // Shows or hides a badge object: through its UIBadge when it has one, else by its active flag.
    static void Show(engine::GameObject* badge, bool show);

    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("icon", icon);
        v("text", text);
    }

private:
    engine::GameObject* Body() const;
};
