#pragma once
// A memory key-value store that remembers the order of its writes and flushes, and can be told to refuse
// writing one key (a disk that fails on one record).
#include "engine/io/MemoryKeyValueStore.h"

#include <stdexcept>
#include <string>
#include <vector>

class RecordingStore : public engine::MemoryKeyValueStore {
public:
    std::vector<std::string> calls; // "set KEY", "delete KEY", "flush"
    std::string failingKey;

    void SetString(std::string_view key, std::string_view value) override {
        if (!failingKey.empty() && key == failingKey)
            throw std::runtime_error("disk refused " + std::string(key));
        calls.push_back("set " + std::string(key));
        MemoryKeyValueStore::SetString(key, value);
    }
    void TakeString(std::string_view key, std::string& value) override {
        if (!failingKey.empty() && key == failingKey)
            throw std::runtime_error("disk refused " + std::string(key));
        calls.push_back("set " + std::string(key));
        MemoryKeyValueStore::TakeString(key, value);
    }
    void DeleteKey(std::string_view key) override {
        calls.push_back("delete " + std::string(key));
        MemoryKeyValueStore::DeleteKey(key);
    }
    bool Flush() override {
        calls.push_back("flush");
        return MemoryKeyValueStore::Flush();
    }
    int Sets(const std::string& key) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == "set " + key;
        return n;
    }
};
