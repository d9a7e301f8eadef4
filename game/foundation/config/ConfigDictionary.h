#pragma once
// Downloaded settings: text keys to values that keep their JSON kind (whole numbers as 64-bit integers,
// other numbers as doubles, booleans, texts, null, nested objects and arrays as JSON trees).
// A typed read converts nothing between kinds: a switch written as 1 or "true" is not a boolean.
#include "foundation/helpers/TypeName.h"

#include "engine/core/Debug.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

class ConfigDictionary {
public:
    ConfigDictionary() : tree(nlohmann::json::object()) {}
    // None when the tree isn't a JSON object.
    static std::optional<ConfigDictionary> FromJson(nlohmann::json tree);
    // None (and the reason) when the text isn't a JSON object.
    static std::optional<ConfigDictionary> Parse(std::string_view text, std::string& error);

    // False, with nothing logged, when the key is absent or null. A value of another kind logs three
    // error lines (the failure, "Source type: ...", "Destination type: ...") and gives false.
    template <class T> bool TryGetValue(const std::string& key, T& value) const;

    bool ContainsKey(const std::string& key) const { return tree.contains(key); }
    std::size_t Count() const { return tree.size(); }
    const nlohmann::json& Json() const { return tree; }
    std::string ToCompactJson() const { return tree.dump(); }
    std::string ToIndentedJson() const { return tree.dump(2); }

private:
    explicit ConfigDictionary(nlohmann::json t) : tree(std::move(t)) {}
    static const char* KindName(const nlohmann::json& value);
    static void LogMismatch(const std::string& key, const nlohmann::json& value,
                            const std::string& destination);

    nlohmann::json tree;
};

template <class T> bool ConfigDictionary::TryGetValue(const std::string& key, T& value) const {
    auto it = tree.find(key);
    if (it == tree.end() || it->is_null()) return false;
    const nlohmann::json& stored = *it;
    const std::string destination = ::TypeName(typeid(T));
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        value = stored;
        return true;
    } else {
        if (stored.is_object() || stored.is_array()) {
            // Objects and lists go through the JSON reader, as the feature's record would be read.
            T converted{};
            engine::JsonResult result = engine::Json::ReadTree(stored, converted);
            if (!result) {
                engine::Debug::LogError("[ConfigDictionary] " + key + ": " + result.message);
                return false;
            }
            value = std::move(converted);
            return true;
        }
        bool kindMatches = false;
        if constexpr (std::is_same_v<T, bool>) {
            kindMatches = stored.is_boolean();
            if (kindMatches) value = stored.get<bool>();
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            kindMatches = stored.is_number_integer() &&
                          (!stored.is_number_unsigned() ||
                           stored.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX));
            if (kindMatches) value = stored.get<std::int64_t>();
        } else if constexpr (std::is_same_v<T, double>) {
            kindMatches = stored.is_number_float();
            if (kindMatches) value = stored.get<double>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            kindMatches = stored.is_string();
            if (kindMatches) value = stored.get<std::string>();
        }
        if (!kindMatches) LogMismatch(key, stored, destination);
        return kindMatches;
    }
}
