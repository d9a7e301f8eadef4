#pragma once
// Key-value store held in memory only: what tests run on, and the in-memory half of the SQLite store.
#include "engine/io/KeyValueStore.h"
#include "engine/io/StoredValue.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class MemoryKeyValueStore : public KeyValueStore {
public:
    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void TakeString(std::string_view key, std::string& value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;

    // How many flushes were asked for (tests check that quit and pause flush).
    int FlushCount() const { return flushCount_; }
    std::size_t Count() const { return values_.size(); }

protected:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, StoredValue, Hash, std::equal_to<>>;

    // Called after a key got a new value or lost it, and after everything was deleted.
    virtual void Changed(const std::string& key) { (void)key; }
    virtual void Cleared() {}
    // True while a copy of the key's current text may still be read elsewhere (a worker writing it to
    // disk): a new value then gets a new text instead of overwriting that one.
    virtual bool TextHandedOut(const std::string& key) const {
        (void)key;
        return false;
    }

    void Put(std::string_view key, StoredValue value);
    const StoredValue* Find(std::string_view key) const;

    Table values_;
    int flushCount_ = 0;
};

} // namespace engine
