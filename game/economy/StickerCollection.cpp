/*
 * Tracks which album stickers the player owns and which finished groups have paid their reward.
 * The album asset supplies the groups and their words, while the save record keeps only group ids
 * and places within a group, so every ownership question combines the two. Awake loads and repairs
 * the record, then Start loads the album and runs a check that grants stickers for words already
 * solved; the same check runs after a progress sync. Pictures are decoded on first use and cached
 * by sprite name, with silhouettes in a cache of their own.
 */
#include "economy/StickerCollection.h"

#include "economy/UIStickerFound.h"
#include "foundation/helpers/FileHelper.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "online/FacebookConnectAssistant.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "ui/PopupAssistant.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/gui/Gui.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Texture.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"

#include <algorithm>

namespace {

// Groups returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<StickerGroup> kNoGroups;

// A sticker not owned yet shows as its shape in this colour.
constexpr std::uint8_t kSilhouette[3] = {96, 84, 128};

} // namespace

// ---- Wake and start ----

void StickerCollection::Awake() {
    Singleton::Awake();
    if (GameSave* store = GameSave::Find())
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, true);
    else
        engine::Debug::LogError("[StickerCollection] No save store; stickers are kept for this run only");
    // Runs before anything reads the record, so the queries can rely on places being in range and
    // listed once.
    Repair();
    // Synced progress may bring words solved elsewhere, whose stickers are not owned here yet.
    FacebookConnectAssistant::OnDidSyncProgressEvent.Subscribe(this,
                                                               [this] { StartCoroutine(FullCheckCR()); });
}

void StickerCollection::Start() {
    Singleton::Start();
    // An album that is already set is kept; otherwise the one named after the current language is
    // loaded. With neither, Groups is empty and the queries simply find nothing.
    if (!stickerCollectionAsset) {
        std::string language = Puzzles::CurrentLanguageAssetName();
        stickerCollectionAsset = engine::Resources::Load<StickerCollectionAsset>(language);
        if (!stickerCollectionAsset)
            engine::Debug::LogWarning("[StickerCollection] No album for \"" + language + "\"; no stickers");
    }
    StartCoroutine(FullCheckCR());
}

void StickerCollection::OnDestroy() {
    Singleton::OnDestroy();
}

// Keeps the first copy of each valid place in its stored order: 2, 0, 2, -1 becomes 2, 0 in a
// group of three or more.
void StickerCollection::Repair() {
    GameSaveData& d = *gameSaveData;
    bool dropped = false;
    for (auto& [id, places] : d.owned) {
        std::vector<int> kept;
        kept.reserve(StickersPerGroup);
        for (int place : places) {
            if (place < 0 || place >= StickersPerGroup ||
                std::find(kept.begin(), kept.end(), place) != kept.end())
                dropped = true;
            else
                kept.push_back(place);
        }
        places = std::move(kept);
    }
    // Sorting comes first because unique drops only neighbouring repeats: 4, 2, 4 becomes 2, 4, 4
    // and then 2, 4.
    std::sort(d.rewardReceived.begin(), d.rewardReceived.end());
    auto repeats = std::unique(d.rewardReceived.begin(), d.rewardReceived.end());
    if (repeats != d.rewardReceived.end()) {
        d.rewardReceived.erase(repeats, d.rewardReceived.end());
        dropped = true;
    }
    // Only a real removal is logged and saved; a mere change of order in the reward list is not.
    if (dropped) {
        engine::Debug::LogWarning(
            "[StickerCollection] The stored album held repeated or impossible places; dropped");
        Save();
    }
}

void StickerCollection::Save() const {
    GameSaveObjectExtensions::Save(gameSaveData.get(), false);
}

const std::vector<StickerGroup>& StickerCollection::Groups() const {
    return stickerCollectionAsset ? stickerCollectionAsset->stickerCollection.stickerGroups : kNoGroups;
}

// ---- Queries ----

const Sticker* StickerCollection::FindSticker(std::u16string_view letters) const {
    // Letters must match exactly, with no folding of case, and the first match in album order
    // wins. The pointer aims into the album asset and must not outlive it.
    for (const StickerGroup& group : Groups())
        for (const Sticker& sticker : group.stickers)
            if (sticker.word == letters) return &sticker;
    return nullptr;
}

bool StickerCollection::IsStickerOwned(const Sticker& sticker) const {
    auto it = gameSaveData->owned.find(sticker.groupId);
    // A group has no entry until its first sticker is granted, so a missing one means nothing in
    // it is owned.
    if (it == gameSaveData->owned.end()) return false;
    return std::find(it->second.begin(), it->second.end(), sticker.indexInGroup) != it->second.end();
}

void StickerCollection::SetStickerOwned(const Sticker& sticker) {
    auto [it, fresh] = gameSaveData->owned.try_emplace(sticker.groupId);
    if (fresh) it->second.reserve(StickersPerGroup);
    // Granting a sticker twice keeps one entry, which the completeness and repair rules count on.
    // The save below runs either way, so bulk callers do well to ask IsStickerOwned first.
    if (std::find(it->second.begin(), it->second.end(), sticker.indexInGroup) == it->second.end())
        it->second.push_back(sticker.indexInGroup);
    Save();
}

bool StickerCollection::IsStickerGroupComplete(const StickerGroup& group) const {
    // all_of is true for an empty range, so without this line a group with no stickers would count
    // as complete and as having a reward waiting.
    if (group.stickers.empty()) return false;
    return std::all_of(group.stickers.begin(), group.stickers.end(),
                       [this](const Sticker& s) { return IsStickerOwned(s); });
}

const StickerGroup* StickerCollection::FindStickerGroup(int id) const {
    for (const StickerGroup& group : Groups())
        if (group.id == id) return &group;
    return nullptr;
}

bool StickerCollection::WasStickerGroupRewardReceived(const StickerGroup& group) const {
    const auto& ids = gameSaveData->rewardReceived;
    return std::find(ids.begin(), ids.end(), group.id) != ids.end();
}

void StickerCollection::SetStickerGroupRewardReceived(const StickerGroup& group) {
    // Makes a repeated call harmless: the event is raised once per group until the list is
    // cleared. The id is stored before the event, so a listener that asks already sees the reward
    // as received.
    if (WasStickerGroupRewardReceived(group)) return;
    gameSaveData->rewardReceived.push_back(group.id);
    Save();
    onStickerGroupRewardReceived.Raise(group);
}

int StickerCollection::GetStickerGroupRewardsReceived(std::vector<int>& ids) const {
    // Replaces what the caller's list held, rather than adding to it.
    ids = gameSaveData->rewardReceived;
    return static_cast<int>(ids.size());
}

void StickerCollection::MergeStickerGroupRewardsReceived(const std::vector<int>& ids) {
    // Ids that the loaded album doesn't know are skipped. Each newly added one goes through the
    // normal setter, so it is saved and raises the event like a reward claimed here.
    for (int id : ids)
        if (const StickerGroup* group = FindStickerGroup(id)) SetStickerGroupRewardReceived(*group);
}

int StickerCollection::GetNumStickerGroupsWithRewardNotReceived() const {
    int n = 0;
    for (const StickerGroup& group : Groups())
        if (IsStickerGroupComplete(group) && !WasStickerGroupRewardReceived(group)) ++n;
    return n;
}

// ---- The found overlay ----

void StickerCollection::ShowStickerFound(const Sticker& sticker, std::function<void()> onDone) {
    // The callback runs at once when there is no overlay, so a caller waiting on it can carry on;
    // otherwise it is handed to the overlay. It may be empty, and calling an empty std::function
    // would throw.
    if (UIStickerFound* overlay = uiStickerFound.Get()) {
        overlay->Show(sticker, std::move(onDone));
        return;
    }
    if (onDone) onDone();
}

bool StickerCollection::IsShowingStickerFound() const {
    UIStickerFound* overlay = uiStickerFound.Get();
    return overlay && overlay->isVisible();
}

// ---- Re-check ----

engine::Routine StickerCollection::FullCheckCR() {
    // Waits a frame so that the other work of the current one is done before the check looks up
    // the managers.
    co_await engine::NextFrame();
    FullCheck();
}

// Only adds stickers and never takes one away, so it can be repeated at will. If a manager or the
// album is missing it does nothing.
void StickerCollection::FullCheck() {
    Puzzles* puzzles = Puzzles::Find();
    Map* map = Map::Find();
    Progress* progress = Progress::Find();
    if (!puzzles || !map || !progress || Groups().empty()) return;
    for (int i = 0, n = puzzles->GetNumPuzzles(); i < n; ++i) {
        const Puzzles::Puzzle& puzzle = puzzles->GetPuzzleWithIndex(i);
        // Chapter 0 means the puzzle is not on the map, so its words grant nothing.
        if (map->GetChapterNumberForPuzzleNumber(puzzle.number) == 0) continue;
        bool completed = progress->IsCompletedPuzzle(puzzle.number);
        if (!completed && !progress->IsPartiallyCompletedPuzzle(puzzle.number)) continue;
        // Bounded by both the declared count and the words really present, so a count that is too
        // high can't read past the list.
        for (int w = 0; w < puzzle.numWords && w < static_cast<int>(puzzle.words.size()); ++w) {
            // A completed puzzle counts for all its words; one partly done is asked word by word.
            if (!completed && !progress->IsCorrectWord(puzzle.number, w)) continue;
            const Sticker* sticker = FindSticker(puzzle.words[static_cast<std::size_t>(w)].letters);
            // The ownership test spares a save for each sticker the player already has.
            if (sticker && !IsStickerOwned(*sticker)) SetStickerOwned(*sticker);
        }
    }
}

// ---- Pictures ----

std::shared_ptr<engine::Texture> StickerCollection::DecodeSticker(const Sticker& sticker) {
    std::shared_ptr<engine::Texture> texture;
    auto path = engine::Folders::StreamingAssetsPath() / "Stickers" / (sticker.sprite + ".png");
    // Missing bytes and a failed decode both leave the texture null, which the callers get back
    // after the warning.
    if (auto bytes = Toolbox::FileHelper::LoadBytes(path)) texture = engine::ImageCodec::Decode(*bytes);
    if (!texture)
        engine::Debug::LogWarning("[StickerCollection] No picture \"" + sticker.sprite + "\" for sticker " +
                                  sticker.name);
    return texture;
}

std::shared_ptr<engine::Texture> StickerCollection::GetStickerTexture(const Sticker& sticker) {
    auto it = textures_.find(sticker.sprite);
    if (it != textures_.end()) return it->second;
    std::shared_ptr<engine::Texture> texture = DecodeSticker(sticker);
    // A null result is cached as well, so a missing picture is looked for and warned about once
    // here. Callers share the cached texture, so changing its pixels would show everywhere it is
    // used.
    textures_[sticker.sprite] = texture;
    return texture;
}

std::shared_ptr<engine::Texture> StickerCollection::GetStickerSilhouette(const Sticker& sticker) {
    auto it = silhouettes_.find(sticker.sprite);
    if (it != silhouettes_.end()) return it->second;
    // A sticker not owned shows only its shape: its picture is decoded, filled in and let go.
    auto known = textures_.find(sticker.sprite);
    // A picture already in colour is copied before painting, or the owned sticker would turn into
    // its silhouette too. A freshly decoded one can be painted directly, because it is not in the
    // colour cache.
    std::shared_ptr<engine::Texture> shape = known != textures_.end() && known->second
                                                 ? std::make_shared<engine::Texture>(*known->second)
                                                 : DecodeSticker(sticker);
    if (shape) {
        auto& px = shape->Pixels();
        // Pixels are four bytes each; the first three are overwritten and the fourth is kept,
        // which preserves the outline. 200, 10, 30, 128 becomes 96, 84, 128, 128. The i + 3 bound
        // leaves out an incomplete last pixel.
        for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
            px[i] = kSilhouette[0];
            px[i + 1] = kSilhouette[1];
            px[i + 2] = kSilhouette[2];
        }
    }
    silhouettes_[sticker.sprite] = shape;
    return shape;
}

// ---- Debug page ----

void StickerCollection::Debug_SetAllOwned() {
    for (const StickerGroup& group : Groups())
        for (const Sticker& sticker : group.stickers)
            SetStickerOwned(sticker);
}

void StickerCollection::Debug_ClearOwned() {
    // Received rewards stay, so a group collected again doesn't offer its reward a second time. A
    // re-check brings back the stickers of words already solved.
    gameSaveData->owned.clear();
    Save();
}

void StickerCollection::Debug_ClearRewards() {
    // Groups that are complete count as having a reward waiting again.
    gameSaveData->rewardReceived.clear();
    Save();
}

void StickerCollection::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const float w = rect.width, h = rect.height;
    const GuiOptions quarter = GuiOptions::Size(w / 4, h * 0.05f);
    Gui::BeginArea(rect);
    Gui::BeginHorizontal();
    if (Gui::Button("Set all owned", quarter)) Debug_SetAllOwned();
    if (Gui::Button("Clear owned", quarter)) Debug_ClearOwned();
    if (Gui::Button("Clear rewards", quarter)) Debug_ClearRewards();
    if (Gui::Button("Show popup", quarter)) PopupAssistant::ShowStickerCollectionPopup({});
    Gui::EndHorizontal();
    if (Gui::Button("Re-check", GuiOptions::Size(w / 4, h * 0.05f))) StartCoroutine(FullCheckCR());
    const auto& groups = Groups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const StickerGroup& g = groups[i];
        std::string label = engine::Format("{0} ({1})", g.name, g.id);
        for (const Sticker& s : g.stickers)
            label += "\n\"" + s.name + "\"";
        if (Gui::Button(label, GuiOptions::Size(w, h * 0.08f))) debugGroup_ = static_cast<int>(i);
    }
    // The chosen index is kept between draws, so it is checked against the current album before
    // use.
    if (debugGroup_ >= 0 && debugGroup_ < static_cast<int>(groups.size())) {
        const StickerGroup& g = groups[static_cast<std::size_t>(debugGroup_)];
        Gui::BeginHorizontal();
        for (const Sticker& s : g.stickers) {
            bool owned = IsStickerOwned(s);
            if (Gui::Button((owned ? "Clear " : "Set ") + s.name, GuiOptions::Size(w / 3, h * 0.05f))) {
                if (owned) {
                    auto& places = gameSaveData->owned[s.groupId];
                    // remove only moves the kept places to the front; erase then cuts off the
                    // tail. This branch saves by itself, while the other one saves inside
                    // SetStickerOwned.
                    places.erase(std::remove(places.begin(), places.end(), s.indexInGroup), places.end());
                    Save();
                } else {
                    SetStickerOwned(s);
                }
            }
        }
        Gui::EndHorizontal();
    }
    Gui::EndArea();
}
