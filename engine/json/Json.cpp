#include "engine/json/Json.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("nested deeper than " + std::to_string(Json::MaxDepth) + " levels") {}
};

// Refuses, while parsing, a text whose containers nest deeper than the cap: writing or copying such a
// tree recurses once a level and would run off the stack.
template <class Tree> Tree ParseCapped(std::string_view text) {
    auto depthCheck = [](int depth, nlohmann::json::parse_event_t event, const auto&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= Json::MaxDepth)
            throw TooDeep();
        return true;
    };
    return Tree::parse(text, depthCheck);
}

} // namespace

JsonResult Json::Parse(std::string_view text, nlohmann::json& tree) {
    try {
        tree = ParseCapped<nlohmann::json>(text);
        return {};
    } catch (const std::exception& ex) {
        return {false, ex.what()};
    }
}

std::string Json::Indent(std::string_view json) {
    try {
        return ParseCapped<nlohmann::ordered_json>(json).dump(2);
    } catch (const std::exception& ex) {
        return std::string(json);
    }
}

} // namespace engine
