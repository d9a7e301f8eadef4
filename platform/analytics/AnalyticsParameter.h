#pragma once
// One parameter of an analytics-platform event: a name and a text, integer or floating-point value.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    // The value as JSON keeps its type: "3" and 3 stay apart in the records.
    nlohmann::json ValueJson() const {
        return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
    }
    bool operator==(const AnalyticsParameter&) const = default;
};

} // namespace platform
