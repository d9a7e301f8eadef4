#pragma once
// The reward effects of the main scene: the layer the coin and token icons and the "+N" texts fly in,
// with their pools and the two spawners; and the gift box the chapter-rewards and prize popups show.
// Build the layer under the main canvas after the screens, the top bar and the popups, so the icons fly
// over all of them.
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class UIRewardAmountSpawner;
class UIRewardBox;
class UIRewardSpawner;

class RewardsLayout {
public:
    struct Effects {
        UIRewardSpawner* spawner = nullptr;
        UIRewardAmountSpawner* amountSpawner = nullptr;
    };

    // The counters are the top bar's coin and token counters; while there are none, the icons fly to
    // where the top bar shows them (top left coins, top right tokens). SetCounters retargets both.
    static Effects Build(engine::GameObject* canvas, engine::Transform* coinCounter = nullptr,
                         engine::Transform* tokenCounter = nullptr);
    static void SetCounters(const Effects& effects, engine::Transform* coinCounter,
                            engine::Transform* tokenCounter);

    // A closed box of `size` at `position`: it swells, waits for UIRewardBox::ContinueAnimation, then opens.
    static UIRewardBox* BuildRewardBox(engine::GameObject* parent, engine::Vector2 position,
                                       float size = 320.0f);
};
