#pragma once
// The home screen's stars: `root` (which holds the star particles) is on exactly while the home screen
// is shown, so the effect neither plays nor costs anything behind the other screens.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UIScreen;

class BossStarParticles : public BaseSceneComponent {
public:
    engine::Ref<engine::GameObject> root;
    template <class V> void Fields(V& v) { v("root", root); }

    void Start() override;

private:
    void OnScreen(UIScreen* screen, bool shown);
};
