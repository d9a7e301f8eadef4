#pragma once
// One group's row: its title, three sticker places (owned ones in colour, the others as silhouettes),
// the group's coins with a collect button once all three are owned, and a tick once collected.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
} // namespace engine
struct StickerGroup;

class UIStickerGroup : public BaseSceneComponent {
public:
    // ---- Set in the scene ----
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::RawImage> stickerIcon0;
    engine::Ref<engine::RawImage> stickerIcon1;
    engine::Ref<engine::RawImage> stickerIcon2;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> coin;
    engine::Ref<engine::Image> tick;

    template <class V> void Fields(V& v) {
        v("nameText", nameText);
        v("collectButton", collectButton);
        v("stickerIcon0", stickerIcon0);
        v("stickerIcon1", stickerIcon1);
        v("stickerIcon2", stickerIcon2);
        v("rewardText", rewardText);
        v("coin", coin);
        v("tick", tick);
    }

    // The group shown (from the album, which lives for the run).
    const StickerGroup* stickerGroup = nullptr;
    // Only the album's rows offer the collect button.
    bool canShowCollectButton = false;

    void Awake() override;
    void SetStickerGroup(const StickerGroup& group);
    void Refresh();
    // The icon of a place 0 to 2 (null outside).
    engine::Transform* GetStickerIconTransform(int index) const;
    void OnCollectButton();

private:
    engine::RawImage* Icon(int index) const;
    engine::Routine CollectCR();
};
