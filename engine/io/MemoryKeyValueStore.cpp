#include "engine/io/MemoryKeyValueStore.h"

namespace engine {

const StoredValue* MemoryKeyValueStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void MemoryKeyValueStore::Put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), StoredValue{}).first;
    it->second = std::move(value);
    Changed(it->first);
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const StoredValue* v = Find(key);
    if (!v || v->kind != StoredValue::Kind::String) return std::string(defaultValue);
    return v->Text();
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Put(key, StoredValue::OfString(std::string(value)));
}

void MemoryKeyValueStore::TakeString(std::string_view key, std::string& value) {
    // A text in a much larger buffer (the caller's, grown by a bigger value before) is copied instead,
    // so the stored texts stay about their size.
    if (value.capacity() > 2 * value.size() + 256) return MemoryKeyValueStore::SetString(key, value);
    // The key's old text, once nobody else reads it, swaps places with the new one: the caller writes
    // its next text into the old one's memory, and nothing is allocated or freed.
    auto it = values_.find(key);
    if (it != values_.end() && it->second.kind == StoredValue::Kind::String && it->second.shared &&
        !TextHandedOut(it->first)) {
        it->second.shared->swap(value);
        Changed(it->first);
        return;
    }
    auto text = std::make_shared<std::string>();
    text->swap(value);
    value.reserve(text->size()); // the caller's next text of this kind fits without growing
    StoredValue stored;
    stored.shared = std::move(text);
    Put(key, std::move(stored));
}

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const StoredValue* v = Find(key);
    return v && v->kind == StoredValue::Kind::Int ? v->intValue : defaultValue;
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    Put(key, StoredValue::OfInt(value));
}

float MemoryKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const StoredValue* v = Find(key);
    return v && v->kind == StoredValue::Kind::Float ? v->floatValue : defaultValue;
}

void MemoryKeyValueStore::SetFloat(std::string_view key, float value) {
    Put(key, StoredValue::OfFloat(value));
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    std::string name = it->first;
    values_.erase(it);
    Changed(name);
}

void MemoryKeyValueStore::DeleteAll() {
    values_.clear();
    Cleared();
}

bool MemoryKeyValueStore::Flush() {
    ++flushCount_;
    return true;
}

} // namespace engine
