#include "engine/json/Json.h"

namespace engine {

JsonResult Json::Parse(std::string_view text, nlohmann::json& tree) {
    try {
        tree = nlohmann::json::parse(text);
        return {};
    } catch (const std::exception& ex) {
        return {false, ex.what()};
    }
}

std::string Json::Indent(std::string_view json) {
    try {
        return nlohmann::ordered_json::parse(json).dump(2);
    } catch (const std::exception& ex) {
        return std::string(json);
    }
}

} // namespace engine
