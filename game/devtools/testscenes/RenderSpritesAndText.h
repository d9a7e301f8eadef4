#pragma once
// Test scenes: measures the cost of drawing sprites and text. Runs at 60 frames a second, and its
// control-panel page switches the canvas, its background, the scroll rect, its image and mask, and the
// content one by one; a switch below an inactive object is greyed out.
#include "devtools/IControlPanelDrawer.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class Image;
class RectMask2D;
class RectTransform;
class ScrollRect;
} // namespace engine

class RenderSpritesAndText : public engine::Component, public IControlPanelDrawer {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectMask2D> mask;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scrollRect;

    void Start() override;
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
};
