/*
 * Keeps the player's record in two forms and converts between them. SetData takes a fetched text
 * map and picks a reader for each value by its key; GetData goes the other way and picks a writer
 * by the type held. Both work on the typed map, whose presence marks that a record exists, so
 * CreateCurrentPlayer has to run before values can be stored. Without a record, writes and
 * removals do nothing.
 */
#include "online/PlayFabPlayer.h"

#include "engine/core/Debug.h"
#include "engine/json/Json.h"

#include <charconv>

namespace {

bool IsIntegerKey(const std::string& key) {
    return key == PlayFabPlayer::CurrentChapterKey || key == PlayFabPlayer::GiftCoinsKey ||
           key == PlayFabPlayer::GiftTokensKey;
}

bool IsListKey(const std::string& key) {
    return key == PlayFabPlayer::CompletedPuzzlesKey || key == PlayFabPlayer::UnlockedPuzzlesKey;
}

} // namespace

// Tests that the typed map exists, not that it has entries: a record just created and still empty
// counts as current.
PlayFabPlayer* PlayFabPlayer::CurrentPlayer() {
    PlayFabPlayer* player = Find();
    return player && player->objectDic ? player : nullptr;
}

// Replaces any record already held, so no entries of a previous player carry over to the new id.
void PlayFabPlayer::CreateCurrentPlayer(const std::string& id) {
    if (!InstanceExists()) return;
    PlayFabPlayer* player = Instance();
    player->objectDic.emplace();
    player->stringDic.emplace();
    player->playFabId = id;
}

void PlayFabPlayer::ClearCurrentPlayer() {
    if (!InstanceExists()) return;
    PlayFabPlayer* player = Instance();
    player->objectDic.reset();
    player->stringDic.reset();
    player->playFabId.clear();
}

// Without a record, value() throws std::bad_optional_access; a missing key makes at() throw
// std::out_of_range.
const PlayFabPlayer::Value& PlayFabPlayer::operator[](const std::string& key) const {
    return objectDic.value().at(key);
}

void PlayFabPlayer::Set(const std::string& key, Value value) {
    if (objectDic) (*objectDic)[key] = std::move(value);
}

bool PlayFabPlayer::ContainsKey(const std::string& key) const {
    return objectDic && objectDic->count(key) > 0;
}

void PlayFabPlayer::Remove(const std::string& key) {
    if (objectDic) objectDic->erase(key);
}

// The whole text has to be consumed: "-5" gives -5, while "12a", " 12", "+5" and the empty string
// give none. "2147483648" is one above the largest 32-bit integer, so it is out of range and gives
// none as well.
std::optional<int> PlayFabPlayer::ParseInt(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') return std::nullopt;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

// Returns a reference to the member map, not a copy, so a later GetData, SetData or
// ClearCurrentPlayer changes what the caller sees. Without a record the map is empty.
PlayFabPlayer::TextMap& PlayFabPlayer::GetData() {
    if (!stringDic) stringDic.emplace();
    stringDic->clear();
    if (!objectDic) return *stringDic;
    // The branches cover the four types a Value can hold. A type added to the variant needs a
    // branch here, or its entries would be left out of the result without notice.
    for (const auto& [key, value] : *objectDic) {
        if (const int* number = std::get_if<int>(&value)) {
            (*stringDic)[key] = std::to_string(*number);
        } else if (const auto* list = std::get_if<std::vector<int>>(&value)) {
            (*stringDic)[key] = engine::Json::Write(*list);
        } else if (const auto* extra = std::get_if<ExtraData>(&value)) {
            (*stringDic)[key] = engine::Json::Write(*extra);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            (*stringDic)[key] = *text;
        }
    }
    return *stringDic;
}

void PlayFabPlayer::SetData(const TextMap& data) {
    if (!objectDic) return;
    if (!stringDic) stringDic.emplace();
    stringDic->clear();
    std::string unread;
    for (const auto& [key, text] : data) {
        (*stringDic)[key] = text;
        // Example: with giftCoins held as 5, a fetched "12x" leaves the typed value at 5 while the
        // text map holds "12x"; the next GetData writes "5" again.
        bool read = true;
        if (IsIntegerKey(key)) {
            if (auto number = ParseInt(text))
                Set(key, *number);
            else
                read = false;
        } else if (IsListKey(key)) {
            if (auto list = engine::Json::ReadNew<std::vector<int>>(text)) {
                Set(key, std::move(*list));
            } else {
                Remove(key);
                read = false;
            }
        } else if (key == ExtraDataKey) {
            if (auto extra = engine::Json::ReadNew<ExtraData>(text)) {
                Set(key, std::move(*extra));
            } else {
                Remove(key);
                read = false;
            }
        } else {
            Set(key, text);
        }
        // Builds a quoted, comma-separated list. The map is walked in key order, so two failures
        // read "extraData", "giftCoins".
        if (!read) unread += (unread.empty() ? "\"" : ", \"") + key + "\"";
    }
    // Only the keys' names: the record is the player's own data.
    if (!unread.empty())
        engine::Debug::LogError("[PlayFabPlayer] The fetched record holds values that do not read: " +
                                unread);
}
