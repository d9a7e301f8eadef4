#pragma once
// The signed-in player's cloud record: a flat map from key to text on the game backend, held here twice,
// as typed values that the progress merge reads and writes and as the text that is fetched and uploaded.
// It knows nothing of the network. A record exists exactly while the typed map does (after the backend
// sign-in, until the sign-out).
//
// Keys: "currentChapter", "giftCoins", "giftTokens" (decimal 32-bit integers), "completedPuzzles",
// "unlockedPuzzles" (JSON arrays of 32-bit integers), "extraData" (ExtraData as compact JSON), "info" and
// "name" (text), and any other key as the text fetched, sent back unchanged.
#include "foundation/Bits.h"
#include "foundation/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class PlayFabPlayer : public Singleton<PlayFabPlayer> {
public:
    // Split-word, bonus and sticker progress, carried in the record as one JSON object.
    class ExtraData {
    public:
        struct Shardplay {
            bool open = false;
            int currentChapter = 1;
            std::vector<int> completedPuzzles;
            std::vector<int> unlockedPuzzles;

            template <class V> void Fields(V& v) {
                v("open", open);
                v("currentChapter", currentChapter);
                v("completedPuzzles", completedPuzzles);
                v("unlockedPuzzles", unlockedPuzzles);
            }
            bool operator==(const Shardplay&) const = default;
        };
        struct BonusPuzzles {
            Bits found;                // bit n: bonus puzzle 5000 + n found
            std::vector<int> unlocked; // bonus puzzle numbers
            Bits completed;            // bit n: bonus puzzle 5000 + n completed

            template <class V> void Fields(V& v) {
                v("found", found);
                v("unlocked", unlocked);
                v("completed", completed);
            }
            bool operator==(const BonusPuzzles&) const = default;
        };

        Shardplay shardplay;
        BonusPuzzles bonusPuzzles;
        std::vector<int> stickerGroupRewardsReceived;

        template <class V> void Fields(V& v) {
            v("shardplay", shardplay);
            v("bonusPuzzles", bonusPuzzles);
            v("stickerGroupRewardsReceived", stickerGroupRewardsReceived);
        }
        bool operator==(const ExtraData&) const = default;
    };

    using Value = std::variant<int, std::vector<int>, ExtraData, std::string>;
    using TextMap = std::map<std::string, std::string>;

    // ---- The record ----
    static PlayFabPlayer* CurrentPlayer();
    // A new empty record for the backend player id.
    static void CreateCurrentPlayer(const std::string& id);
    static void ClearCurrentPlayer();

    std::optional<std::map<std::string, Value>> objectDic;
    std::optional<TextMap> stringDic;
    // The backend player id; empty while there is no record.
    std::string playFabId;

    bool _isCurrentPlayer() const { return CurrentPlayer() != nullptr; }

    // The typed value of a key that exists (throws std::out_of_range otherwise: callers test first).
    const Value& operator[](const std::string& key) const;
    void Set(const std::string& key, Value value);
    bool ContainsKey(const std::string& key) const;
    void Remove(const std::string& key);
    // The value when it is a T, else T's default.
    template <class T> T Get(const std::string& key) const {
        const Value& value = (*this)[key];
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        return T{};
    }

    // The wire form of every typed entry. The caller may change the map it gets; the next call rebuilds it.
    TextMap& GetData();
    // Takes a fetch: each key's text, and its typed value where the text reads as its kind. A fetched
    // text that does not read leaves an integer key as it was and counts a list or "extraData" as
    // absent (the merge seeds it again); one log line names the keys that did not read. Keys the fetch
    // lacks keep their typed values.
    void SetData(const TextMap& data);

    // A decimal 32-bit integer, nothing around it; none otherwise.
    static std::optional<int> ParseInt(const std::string& text);

    static constexpr const char* CurrentChapterKey = "currentChapter";
    static constexpr const char* CompletedPuzzlesKey = "completedPuzzles";
    static constexpr const char* UnlockedPuzzlesKey = "unlockedPuzzles";
    static constexpr const char* ExtraDataKey = "extraData";
    static constexpr const char* GiftCoinsKey = "giftCoins";
    static constexpr const char* GiftTokensKey = "giftTokens";
    static constexpr const char* InfoKey = "info";
    static constexpr const char* NameKey = "name";
};
