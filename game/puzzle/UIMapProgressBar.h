#pragma once
// The bar between two chapters: its value 0..1 is the image's height scale.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

class UIMapProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> barImage;
    template <class V> void Fields(V& v) { v("barImage", barImage); }

    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override { SetValue(0); }
    void SetValue(float val);
    float Value() const;
    // Empty at once, then fills in 1 s after `delay`; only while the bar is shown.
    void AnimateProgress(float delay);

private:
    engine::Routine AnimateProgressCR(float delay);
};
