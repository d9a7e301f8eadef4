#include "adclient/core/ReflectionHelper.h"

#include "engine/core/Debug.h"

#include <exception>
#include <stdexcept>

namespace {
std::string HandlerKey(void* target, const std::string& targetClass, const std::string& method) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(target)) + "/" + targetClass + "." + method;
}
} // namespace

void ReflectionHelper::Register(ReflectedType type) {
    std::lock_guard lock(mutex);
    auto entry = std::make_shared<ReflectedType>(std::move(type));
    for (auto& existing : registered)
        if (existing->fullName == entry->fullName) {
            existing = entry;
            entry = nullptr;
            break;
        }
    if (entry) registered.push_back(std::move(entry));
    types.clear();
    unknownNamespaceTypes.clear();
}

void ReflectionHelper::Clear() {
    std::lock_guard lock(mutex);
    registered.clear();
    types.clear();
    unknownNamespaceTypes.clear();
}

const ReflectedType* ReflectionHelper::FindType(const std::string& name, bool unknownNamespace) {
    std::shared_ptr<ReflectedType> found;
    {
        std::lock_guard lock(mutex);
        if (auto hit = types.find(name); hit != types.end()) {
            found = hit->second;
        } else {
            for (const auto& t : registered)
                if (t->fullName == name) {
                    found = t;
                    break;
                }
            types[name] = found;
        }
        if (!found && unknownNamespace) {
            if (auto hit = unknownNamespaceTypes.find(name); hit != unknownNamespaceTypes.end()) {
                found = hit->second;
            } else {
                for (const auto& t : registered)
                    if (t->SimpleName() == name) found = t;
                unknownNamespaceTypes[name] = found;
            }
        }
    }
    if (!found) engine::Debug::LogWarning("[ReflectionHelper] Reflection: Failed to find type " + name);
    return found.get();
}

std::vector<const ReflectedType*> ReflectionHelper::FindAllTypes(const std::string& name,
                                                                 bool unknownNamespace) {
    std::lock_guard lock(mutex);
    std::vector<const ReflectedType*> out;
    for (const auto& t : registered)
        if ((unknownNamespace ? t->SimpleName() : t->fullName) == name) out.push_back(t.get());
    return out;
}

std::any ReflectionHelper::GetProperty(const std::string& className, const std::string& property,
                                       void* target) {
    try {
        const ReflectedType* type = FindType(className);
        if (!type) throw std::invalid_argument("no such class");
        auto it = type->properties.find(property);
        if (it == type->properties.end()) throw std::invalid_argument("no such property");
        return it->second(target);
    } catch (const std::exception& ex) {
        engine::Debug::LogError("[ReflectionHelper] Reflection: Failed to get property " + className + "." +
                                property + ": " + ex.what());
        return {};
    }
}

std::any ReflectionHelper::Invoke(const std::string& className, const std::string& method, void* target,
                                  const Arguments& arguments) {
    try {
        const ReflectedType* type = FindType(className);
        if (!type) throw std::invalid_argument("no such class");
        auto it = type->methods.find(method);
        if (it == type->methods.end()) throw std::invalid_argument("no such method");
        return it->second(target, arguments);
    } catch (const std::exception& ex) {
        engine::Debug::LogError("[ReflectionHelper] Reflection: Failed to call " + className + "." + method +
                                ": " + ex.what());
        return {};
    }
}

bool ReflectionHelper::AddEventHandler(const std::string& publisherClass, const std::string& event,
                                       void* publisher, const std::string& targetClass,
                                       const std::string& method, void* target) {
    return ChangeHandler(true, publisherClass, event, publisher, targetClass, method, target);
}

bool ReflectionHelper::RemoveEventHandler(const std::string& publisherClass, const std::string& event,
                                          void* publisher, const std::string& targetClass,
                                          const std::string& method, void* target) {
    return ChangeHandler(false, publisherClass, event, publisher, targetClass, method, target);
}

bool ReflectionHelper::ChangeHandler(bool add, const std::string& publisherClass, const std::string& event,
                                     void* publisher, const std::string& targetClass,
                                     const std::string& method, void* target) {
    try {
        const ReflectedType* publisherType = FindType(publisherClass);
        const ReflectedType* targetType = FindType(targetClass);
        if (!publisherType || !targetType) throw std::invalid_argument("no such class");
        auto access = publisherType->events.find(event);
        if (access == publisherType->events.end()) throw std::invalid_argument("no such event");
        auto call = targetType->methods.find(method);
        if (call == targetType->methods.end()) throw std::invalid_argument("no such method");
        std::string key = HandlerKey(target, targetClass, method);
        if (add) {
            auto fn = call->second;
            access->second.add(publisher, key,
                               [fn, target](const Arguments& arguments) { fn(target, arguments); });
        } else {
            access->second.remove(publisher, key);
        }
        return true;
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("[ReflectionHelper] Reflection: Failed to ") +
                                (add ? "add" : "remove") + " handler " + publisherClass + "." + event + ": " +
                                ex.what());
        return false;
    }
}
