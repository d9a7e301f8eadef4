#pragma once
// What code tells ReflectionHelper about one class: its full name ("Quellow.Ads.Placement") and the
// properties, methods and events that may be reached by name.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct ReflectedType {
    using Arguments = std::vector<std::any>;
    using Handler = std::function<void(const Arguments&)>;
    // An event's handlers are kept under a key, so the same handler can be removed again.
    struct EventAccess {
        std::function<void(void* publisher, const std::string& key, Handler handler)> add;
        std::function<void(void* publisher, const std::string& key)> remove;
    };

    std::string fullName;
    std::map<std::string, std::function<std::any(void* target)>> properties;
    std::map<std::string, std::function<std::any(void* target, const Arguments& arguments)>> methods;
    std::map<std::string, EventAccess> events;

    // The name after the last namespace separator.
    std::string SimpleName() const {
        auto dot = fullName.find_last_of(".:");
        return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    }
};
