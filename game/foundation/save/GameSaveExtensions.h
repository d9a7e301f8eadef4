#pragma once
// How owners make their save records: PrepareObject in the start step, NewObject for a debug reset.
#include "foundation/helpers/Try.h"
#include "foundation/save/GameSave.h"

#include <memory>
#include <string>

class GameSaveExtensions {
public:
    // A record with its first-run defaults, registered under the key and, when `load` is set, filled from
    // what is stored.
    template <class T>
    static std::shared_ptr<T> PrepareObject(GameSave* store, const std::string& key, bool load) {
        Toolbox::Try::CatchNullReferenceException("GameSave", store, true);
        auto record = std::make_shared<T>();
        store->InitGameSaveObject(record, key);
        if (load) store->Load(record.get());
        return record;
    }

    // Puts a fresh record in the caller's variable and moves the old one's registration to it. The fresh
    // record is written only once it is marked.
    template <class T> static std::shared_ptr<T> NewObject(GameSave* store, std::shared_ptr<T>& variable) {
        Toolbox::Try::CatchNullReferenceException("GameSave", store, true);
        auto fresh = std::make_shared<T>();
        std::shared_ptr<T> old = std::exchange(variable, fresh);
        store->ReplaceGameSaveObject(old.get(), fresh);
        return fresh;
    }
};
