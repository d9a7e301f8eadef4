#pragma once
// Test scenes: straight through to the engine's key-value store.
#include <string>

class PrefsTest {
public:
    static void DeleteKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool HasKey(const std::string& key);
    static void Save();
    static void SetString(const std::string& key, const std::string& value);
};
