#pragma once
// The spinner of the boot overlay: steps an image through its frames at a fixed rate on unscaled time,
// so it keeps turning whatever the time scale.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace engine {
class Image;
}

class BootLoadingAnimation : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    std::vector<engine::Sprite> frames;
    template <class V> void Fields(V& v) {
        v("image", image);
        v("frames", frames);
    }
    float framesPerSecond = 12.0f;

    int CurrentFrame() const { return frame; }

    void OnEnable() override;
    void Update() override;

private:
    void Show(int index);
    float elapsed = 0.0f;
    int frame = 0;
};
