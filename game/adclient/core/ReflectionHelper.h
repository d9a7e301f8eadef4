#pragma once
// Classes reached by name. Only classes that code has registered can be found, so a name from outside
// can reach nothing else. Look-ups are cached, misses included.
#include "adclient/core/ReflectedType.h"

#include <any>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ReflectionHelper {
public:
    using Arguments = ReflectedType::Arguments;

    // Adds (or replaces) a class; forgets the cached look-ups.
    static void Register(ReflectedType type);
    // Forgets every class and the caches (tests).
    static void Clear();

    // By full name; with `unknownNamespace`, failing that, by simple name (a later registration wins).
    // A miss logs "Reflection: Failed to find type <name>" and answers null.
    static const ReflectedType* FindType(const std::string& name, bool unknownNamespace = false);
    // Every class whose simple name (unknownNamespace) or full name equals the name, in registration order.
    static std::vector<const ReflectedType*> FindAllTypes(const std::string& name,
                                                          bool unknownNamespace = false);

    // Failures log one line and answer an empty value.
    static std::any GetProperty(const std::string& className, const std::string& property, void* target);
    static std::any Invoke(const std::string& className, const std::string& method, void* target,
                           const Arguments& arguments = {});
    // Binds the target's method to the publisher's event (and unbinds it again).
    static bool AddEventHandler(const std::string& publisherClass, const std::string& event, void* publisher,
                                const std::string& targetClass, const std::string& method, void* target);
    static bool RemoveEventHandler(const std::string& publisherClass, const std::string& event,
                                   void* publisher, const std::string& targetClass, const std::string& method,
                                   void* target);

private:
    static bool ChangeHandler(bool add, const std::string& publisherClass, const std::string& event,
                              void* publisher, const std::string& targetClass, const std::string& method,
                              void* target);

    static inline std::mutex mutex;
    static inline std::vector<std::shared_ptr<ReflectedType>> registered;
    static inline std::map<std::string, std::shared_ptr<ReflectedType>> types;
    static inline std::map<std::string, std::shared_ptr<ReflectedType>> unknownNamespaceTypes;
};
