#pragma once
// Test scenes: tries the tween service against a hand-stepped curve on one image.
//   Animate(1): one frame later, scales the image to 0 in 1 s and back (linear), prints "done", then to
//               1.25 in 0.25 s and back.
//   Animate(2): sets the image's scale on all three axes to curve(t) for t from 0 up by the frame time
//               while below 1, then prints "done".
// Any other kind does nothing.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

class Tweening : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    // Only its keys count: linear in between, held before the first and after the last.
    engine::AnimationClip::Track curve;

    void Animate(int kind);

private:
    engine::Routine AnimateCR(int kind);
};
