// The signed-in player's cloud record as the backend hands it over, and the merge of its extra data with
// the device's: any fetched text must be taken or refused cleanly, and what the record sends back must
// be taken again as the same text.
#include "FuzzSupport.h"

#include "online/FacebookConnectAssistant.h"
#include "online/PlayFabPlayer.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {

const std::array<const char*, 9> Keys = {PlayFabPlayer::CurrentChapterKey,
                                         PlayFabPlayer::CompletedPuzzlesKey,
                                         PlayFabPlayer::UnlockedPuzzlesKey,
                                         PlayFabPlayer::ExtraDataKey,
                                         PlayFabPlayer::GiftCoinsKey,
                                         PlayFabPlayer::GiftTokensKey,
                                         PlayFabPlayer::InfoKey,
                                         PlayFabPlayer::NameKey,
                                         "giftClaim"};

// The fetch taken by a fresh record; its wire form.
PlayFabPlayer::TextMap Taken(const PlayFabPlayer::TextMap& fetched) {
    PlayFabPlayer record;
    record.objectDic.emplace();
    record.SetData(fetched);
    return record.GetData();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    PlayFabPlayer::TextMap fetched;
    if (data[0] % 2 == 0) {
        // A whole fetch: an object of key -> text.
        const nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
        if (!tree.is_object()) return 0;
        for (const auto& [key, value] : tree.items())
            if (value.is_string()) fetched[key] = value.get<std::string>();
    } else {
        // One key's text (the second byte picks the key).
        if (text.empty()) return 0;
        fetched[Keys[static_cast<unsigned char>(text[0]) % Keys.size()]] = text.substr(1);
    }
    const PlayFabPlayer::TextMap sent = Taken(fetched);
    if (Taken(sent) != sent) fuzz::Fail("a record's sent text is taken as another");

    PlayFabPlayer record;
    record.objectDic.emplace();
    record.SetData(fetched);
    if (record.ContainsKey(PlayFabPlayer::ExtraDataKey)) {
        PlayFabPlayer::ExtraData local;
        local.shardplay.open = true;
        local.shardplay.currentChapter = 3;
        local.shardplay.completedPuzzles = {1, 2};
        local.bonusPuzzles.unlocked = {5001};
        local.stickerGroupRewardsReceived = {4};
        PlayFabPlayer::ExtraData merged;
        FacebookConnectAssistant::MergeExtraData(
            record.Get<PlayFabPlayer::ExtraData>(PlayFabPlayer::ExtraDataKey), local, merged);
        // The merge never loses the device's progress.
        if (merged.shardplay.currentChapter < local.shardplay.currentChapter || !merged.shardplay.open)
            fuzz::Fail("the merge lost the device's split-word progress");
        fuzz::ReadWriteRead<PlayFabPlayer::ExtraData>(engine::Json::Write(merged));
    }
    return 0;
}
