#pragma once
// The sticker album: stickers in groups of three, each earned by one word of the classic puzzles. The
// first time the player solves that word the found overlay shows the sticker and pays 10 coins; a group
// with all three owned pays its coins once, collected in the album. Owned stickers are kept in
// "StickerCollection.1" and derived again from progress at every start and after every cloud sync;
// collected groups are kept there and merged with the cloud copy.
#include "devtools/IControlPanelDrawer.h"
#include "economy/StickerCollectionAsset.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"
#include "puzzle/IntKeyedMap.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}
class UIStickerFound;

class StickerCollection : public Singleton<StickerCollection>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "StickerCollection.1";
    static constexpr int StickersPerGroup = 3;
    static constexpr int FoundCoins = 10;

    class GameSaveData : public GameSaveObject {
    public:
        // Group id -> the places owned in it.
        IntKeyedMap<int, std::vector<int>> owned;
        // Groups whose reward was collected, ascending.
        std::vector<int> rewardReceived;

        template <class V> void Fields(V& v) {
            v("owned", owned);
            v("rewardReceived", rewardReceived);
        }
    };

    // Raised when a group's reward is recorded as collected.
    static inline engine::Event<const StickerGroup&> onStickerGroupRewardReceived;

    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();
    // The album of this run's language; a scene or a test may hand one in before the start step.
    std::shared_ptr<const StickerCollectionAsset> stickerCollectionAsset;
    // The found overlay (set in the scene); without it a found sticker is owned at once.
    engine::Ref<UIStickerFound> uiStickerFound;

    int ExecutionOrder() const override { return -410; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const std::vector<StickerGroup>& Groups() const;

    // ---- Queries ----
    // The first sticker, in album order, earned by exactly these letters.
    const Sticker* FindSticker(std::u16string_view letters) const;
    bool IsStickerOwned(const Sticker& sticker) const;
    void SetStickerOwned(const Sticker& sticker);
    bool IsStickerGroupComplete(const StickerGroup& group) const;
    const StickerGroup* FindStickerGroup(int id) const;
    bool WasStickerGroupRewardReceived(const StickerGroup& group) const;
    void SetStickerGroupRewardReceived(const StickerGroup& group);
    // Replaces the list with the collected group ids (the cloud upload); their number.
    int GetStickerGroupRewardsReceived(std::vector<int>& ids) const;
    // A cloud copy's collected groups: known ones are recorded without pay, unknown ones ignored.
    void MergeStickerGroupRewardsReceived(const std::vector<int>& ids);
    int GetNumStickerGroupsWithRewardNotReceived() const;

    // ---- The found overlay ----
    void ShowStickerFound(const Sticker& sticker, std::function<void()> onDone);
    bool IsShowingStickerFound() const;

    // Owns every sticker whose word is solved in a classic puzzle on the map; only ever adds.
    engine::Routine FullCheckCR();
    void FullCheck();

    // The sticker's picture (cached; null when the file is missing, logged once).
    std::shared_ptr<engine::Texture> GetStickerTexture(const Sticker& sticker);
    // Its shape filled with one colour, for a sticker not owned yet (made when first asked for; the
    // picture it was made from is kept only if the picture itself was asked for).
    std::shared_ptr<engine::Texture> GetStickerSilhouette(const Sticker& sticker);
    // Pictures and silhouettes held in memory.
    std::size_t PicturesInMemory() const { return textures_.size() + silhouettes_.size(); }

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    void Debug_SetAllOwned();
    void Debug_ClearOwned();
    void Debug_ClearRewards();

private:
    // Drops what a damaged record holds that no album can mean (places outside 0..2, repeats).
    void Repair();
    void Save() const;
    void OwnSolvedWords(int puzzleNumber, bool completed);
    // The sticker's picture read from its file (null, logged, when missing).
    static std::shared_ptr<engine::Texture> DecodeSticker(const Sticker& sticker);
    std::map<std::string, std::shared_ptr<engine::Texture>> textures_;
    std::map<std::string, std::shared_ptr<engine::Texture>> silhouettes_;
    int debugGroup_ = 0;
};
