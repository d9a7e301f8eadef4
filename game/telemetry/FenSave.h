#pragma once
// The studio's key-value save module for its own modules' records (the privacy flow's is its only
// user): each record is JSON under its key in the key-value store. Load fills the existing object, so a
// record the store lacks, or can't read, keeps its defaults. Instance is set when it wakes.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FenSave : public BaseSceneComponent {
public:
    // Base of the module's records: how a record turns into text and back.
    class DataObject {
    public:
        virtual ~DataObject() = default;
        virtual std::string ToJson() const = 0;
        // Fills this object from the text; false (the object keeps what it had) when it can't.
        virtual bool FromJson(std::string_view text) = 0;
    };

    static FenSave* Instance() { return instance.Get(); }

    void InitDataObject(const std::shared_ptr<DataObject>& object, const std::string& key);
    // True when the store held the record and it read.
    bool Load(const std::shared_ptr<DataObject>& object);
    // Writes the record; with saveToPrefs the store is flushed at once.
    void Save(const std::shared_ptr<DataObject>& object, bool saveToPrefs = false);
    void SaveToPrefs();
    std::string GetKey(const std::shared_ptr<DataObject>& object) const;
    // The fresh record takes the old one's key.
    void ReplaceDataObject(const std::shared_ptr<DataObject>& old, const std::shared_ptr<DataObject>& fresh);
    void DeleteKey(const std::shared_ptr<DataObject>& object);
    void DeleteAllKeys();
    // Appends the known records; answers how many.
    int GetDataObjects(std::vector<std::shared_ptr<DataObject>>& list) const;

    void Awake() override;

private:
    static inline engine::Ref<FenSave> instance;
    std::map<std::shared_ptr<DataObject>, std::string> keys_;
};
