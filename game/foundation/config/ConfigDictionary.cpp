/*
 * Builds dictionaries from JSON and words the log lines for a typed read that meets another kind.
 * Both factories refuse a tree that isn't an object, so key lookups can rely on having one.
 */
#include "foundation/config/ConfigDictionary.h"

std::optional<ConfigDictionary> ConfigDictionary::FromJson(nlohmann::json tree) {
    if (!tree.is_object()) return std::nullopt;
    return ConfigDictionary(std::move(tree));
}

std::optional<ConfigDictionary> ConfigDictionary::Parse(std::string_view text, std::string& error) {
    nlohmann::json tree;
    if (engine::JsonResult r = engine::Json::Parse(text, tree); !r) {
        error = r.message;
        return std::nullopt;
    }
    if (!tree.is_object()) {
        error = "the settings are not a JSON object";
        return std::nullopt;
    }
    return ConfigDictionary(std::move(tree));
}

const char* ConfigDictionary::KindName(const nlohmann::json& value) {
    if (value.is_boolean()) return "bool";
    // Unsigned numbers count as integers here too, so a value above INT64_MAX is reported as int64
    // although TryGetValue refuses it for that type.
    if (value.is_number_integer()) return "int64";
    if (value.is_number_float()) return "double";
    if (value.is_string()) return "string";
    return "json";
}

void ConfigDictionary::LogMismatch(const std::string& key, const nlohmann::json& value,
                                   const std::string& destination) {
    engine::Debug::LogError("[ConfigDictionary] " + key + ": the value cannot be read as " + destination);
    engine::Debug::LogError(std::string("Source type: ") + KindName(value));
    engine::Debug::LogError("Destination type: " + destination);
}
