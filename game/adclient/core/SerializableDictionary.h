#pragma once
// A dictionary kept as two parallel lists, "keys" and "values", in its stored form. Its entries keep
// the order they were added in.
#include "engine/core/Debug.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

template <class K, class V> class SerializableDictionary {
public:
    using Entry = std::pair<K, V>;

    std::vector<K> keys;
    std::vector<V> values;

    // ---- The dictionary ----
    void Set(const K& key, V value) {
        if (V* found = Find(key))
            *found = std::move(value);
        else
            entries.emplace_back(key, std::move(value));
    }
    // False when the key is there already.
    bool Add(const K& key, V value) {
        if (Find(key)) return false;
        entries.emplace_back(key, std::move(value));
        return true;
    }
    V* Find(const K& key) {
        for (auto& e : entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Remove(const K& key) {
        auto it =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries.end()) return false;
        entries.erase(it);
        return true;
    }
    void Clear() { entries.clear(); }
    std::size_t Count() const { return entries.size(); }
    const std::vector<Entry>& Entries() const { return entries; }

    // ---- Stored form ----
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& e : entries) {
            keys.push_back(e.first);
            values.push_back(e.second);
        }
    }
    // A duplicate key, or fewer values than keys, is an error of the data: one line, and the complete
    // pairs are kept.
    void OnAfterDeserialize() {
        if (keys.empty() || values.empty()) return;
        if (values.size() < keys.size())
            engine::Debug::LogError("[SerializableDictionary] " + std::to_string(keys.size()) +
                                    " keys but only " + std::to_string(values.size()) +
                                    " values: the keys without a value are dropped");
        bool duplicate = false;
        std::size_t pairs = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < pairs; ++i)
            duplicate |= !Add(keys[i], values[i]);
        if (duplicate)
            engine::Debug::LogError("[SerializableDictionary] A key is stored twice: the first one is kept");
    }

private:
    std::vector<Entry> entries;
};

// The JSON layer stores the lists, refreshed just before writing, and refills the entries after reading.
template <class K, class V> struct engine::JsonCodec<SerializableDictionary<K, V>> {
    struct Lists {
        std::vector<K> keys;
        std::vector<V> values;
        template <class Visitor> void Fields(Visitor& v) {
            v("keys", keys);
            v("values", values);
        }
    };
    static void Write(JsonWriter& out, const SerializableDictionary<K, V>& value) {
        auto& dictionary = const_cast<SerializableDictionary<K, V>&>(value);
        dictionary.OnBeforeSerialize();
        out.Value(Lists{dictionary.keys, dictionary.values});
    }
    static void Read(JsonReader& in, const nlohmann::json& tree, SerializableDictionary<K, V>& value) {
        Lists lists;
        if (JsonResult r = Json::ReadTree(tree, lists); !r) in.Fail(r.message);
        value.Clear();
        value.keys = std::move(lists.keys);
        value.values = std::move(lists.values);
        value.OnAfterDeserialize();
    }
};
