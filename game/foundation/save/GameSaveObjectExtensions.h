#pragma once
// The store's operations as seen from a record; each goes through GameSave::Instance().
#include "foundation/save/GameSave.h"

#include <memory>
#include <optional>
#include <string>

class GameSaveObjectExtensions {
public:
    template <class T> static bool Init(const std::shared_ptr<T>& record, const std::string& key) {
        GameSave* store = GameSave::Instance();
        return store && store->InitGameSaveObject(record, key);
    }

    static bool Load(const GameSaveObject* record) {
        GameSave* store = GameSave::Instance();
        return store && store->Load(record);
    }

    static std::optional<std::string> GetKey(const GameSaveObject* record) {
        GameSave* store = GameSave::Instance();
        return store ? store->GetKey(record) : std::nullopt;
    }

    // Marks the record; with `flush` also asks for a flush at the end of the frame (registered or not).
    // Owners flush after changes that must survive a crash: progress and currency.
    static bool Save(const GameSaveObject* record, bool flush) {
        GameSave* store = GameSave::Instance();
        if (!store) return false;
        bool marked = store->Save(record);
        if (flush) store->SavePrefs();
        return marked;
    }

    template <class T> static bool Load(const std::shared_ptr<T>& record) {
        return Load(static_cast<const GameSaveObject*>(record.get()));
    }
    template <class T> static std::optional<std::string> GetKey(const std::shared_ptr<T>& record) {
        return GetKey(static_cast<const GameSaveObject*>(record.get()));
    }
    template <class T> static bool Save(const std::shared_ptr<T>& record, bool flush) {
        return Save(static_cast<const GameSaveObject*>(record.get()), flush);
    }
};
