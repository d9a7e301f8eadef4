#pragma once
// The glow that turns behind a boss button once the boss can be played: two images turning at their
// own speeds, a little every frame while it is shown and on the screen.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Transform.h"

class UIMapBossGlow : public BaseSceneComponent {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> image1, image2;
    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("image1", image1);
        v("image2", image2);
    }
    // Degrees per frame.
    float image1Rotation = 0.5f;
    float image2Rotation = -0.3f;

    void RemapReferences(const engine::CloneMap& map) override;
    void Update() override;
    void Show();
    void Hide();
    bool Shown() const;
    bool OnScreen() const;
};
