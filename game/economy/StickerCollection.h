#pragma once
// The sticker album, in its least form until the feature lands: no sticker is ever being shown, the album
// holds no group, and no group reward has been collected.
#include "foundation/Singleton.h"

#include <string>
#include <vector>

class StickerCollection : public Singleton<StickerCollection> {
public:
    struct StickerGroup {
        std::string name;
        int id = 0;
    };

    bool IsShowingStickerFound() const { return false; }

    // The album's group with that id, or null (the empty album knows none).
    const StickerGroup* FindStickerGroup(int /*id*/) const { return nullptr; }
    void GetStickerGroupRewardsReceived(std::vector<int>& list) const { list = rewardReceived; }
    bool WasStickerGroupRewardReceived(const StickerGroup& group) const {
        for (int id : rewardReceived)
            if (id == group.id) return true;
        return false;
    }
    void SetStickerGroupRewardReceived(const StickerGroup& group) {
        if (!WasStickerGroupRewardReceived(group)) rewardReceived.push_back(group.id);
    }

    std::vector<int> rewardReceived;
};
