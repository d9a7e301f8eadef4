#pragma once
// The game's key-value store: small values by key that survive restarts.
// Set changes memory only; Flush makes every change since the last flush durable at once.
// Values that were set but never flushed are gone after a crash; a normal quit flushes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // A key that holds an int or a float reads as the default.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // SetString for a text the caller is done with: the store may take it over instead of copying it.
    // `value` is left holding some other text (a store that keeps texts hands back the key's old one,
    // so a caller that writes into the same string again reuses its memory).
    virtual void TakeString(std::string_view key, std::string& value) { SetString(key, value); }
    // A key that holds another kind reads as the default.
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes the changes since the last flush durable (a store may write them in the background); false
    // (and logged) when the disk refused them, in which case they stay pending and are tried again.
    virtual bool Flush() = 0;
    // Flushes and returns once the changes are on the disk (or writing them failed): what quit calls.
    virtual bool FlushAndWait() { return Flush(); }
    // False while the player's progress can't be written: the store lives in memory, its file is only
    // read, or its last write failed. The game tells the player once.
    virtual bool KeepsProgress() const { return true; }
    // The name its damaged file was kept under when this run found it unreadable and started afresh
    // ("prefs.sqlite.corrupt-1"); none otherwise. The game tells the player.
    virtual std::optional<std::string> DamagedFileKeptAs() const { return std::nullopt; }

    // ---- The store the game uses ----
    // Never null: without an installed store the game runs on a memory store (logged once).
    static KeyValueStore* Instance();
    // Replaces the current store (the old one is flushed first). Null goes back to none.
    static void Install(std::unique_ptr<KeyValueStore> store);
    // Flushes the installed store, if any, and waits for the disk: the player calls it at quit.
    static void FlushInstalled();
};

} // namespace engine
