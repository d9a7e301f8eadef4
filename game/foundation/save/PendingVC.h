#pragma once
// Amounts of currency promised to the player but not yet credited, per source key, kept in the
// key-value store under "PendingVC" so they survive a closed app; every start notes what was still
// pending in a history.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Toolbox {

class PendingVC : public engine::Component {
public:
    static constexpr const char* StoreKey = "PendingVC";
    enum class CurrencyType { Coins = 0, Tokens = 1 };

    struct SaveData {
        struct History {
            struct Record {
                std::string when;
                std::string key;
                CurrencyType currencyType = CurrencyType::Coins;
                std::int32_t amount = 0;
                template <class V> void Fields(V& v) {
                    v("when", when);
                    v("key", key);
                    v("currencyType", currencyType);
                    v("amount", amount);
                }
            };
            std::vector<Record> records;
            template <class V> void Fields(V& v) { v("records", records); }
        };
        std::map<std::string, std::int32_t> pendingCoins;
        std::map<std::string, std::int32_t> pendingTokens;
        History history;
        template <class V> void Fields(V& v) {
            v("pendingCoins", pendingCoins);
            v("pendingTokens", pendingTokens);
            v("history", history);
        }
    };

    // The last one that woke, or null.
    static PendingVC* Instance() { return instance.Get(); }

    void AddPending(const std::string& key, CurrencyType type, std::int32_t amount);
    std::int32_t GetPending(const std::string& key, CurrencyType type) const;
    // The sum over the type's entries, negative entries counting as 0.
    std::int32_t GetPending(CurrencyType type) const;
    void ClearPending(const std::string& key, CurrencyType type);
    void ClearPending(const std::string& key);
    void ClearAllPending();
    void ClearHistory();
    void Save() { dirty = true; }
    std::string GetSaveDataJson() const;
    const SaveData& saveData() const { return data; }
    bool IsDirty() const { return dirty; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SaveCR();
    std::map<std::string, std::int32_t>& Table(CurrencyType type);
    const std::map<std::string, std::int32_t>& Table(CurrencyType type) const;

    static inline engine::Ref<PendingVC> instance;
    SaveData data;
    bool dirty = false;
};

} // namespace Toolbox
