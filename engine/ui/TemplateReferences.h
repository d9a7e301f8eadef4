#pragma once
// References between the objects of an object template, written as name paths from the template's root
// ("Panel/Ok"; "" or "." is the root itself). A component field of type Ref<T> or T* (T an object or a
// component type) reads such a path while a template is being instantiated; the template resolves every
// path once its whole tree is built: to the object itself for GameObject, else to the object's first
// component of type T.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class TemplateReferences {
public:
    // Fills the field once the target is known; false when the target lacks the field's type.
    using Resolve = std::function<bool(GameObject* target)>;
    struct Pending {
        std::string path;
        std::string where; // the field, for the log line
        Resolve resolve;
    };

    // The references of the template being instantiated on this thread, or null outside one.
    static TemplateReferences* Current();
    // Makes this the current list for its lifetime (templates nest: the outer list comes back after).
    TemplateReferences();
    ~TemplateReferences();
    TemplateReferences(const TemplateReferences&) = delete;
    TemplateReferences& operator=(const TemplateReferences&) = delete;

    // Where the fields being read now belong, for the log lines ("Panel/Ok: Button.targetGraphic").
    std::string where;
    std::vector<Pending> pending;

    // Reads a path for a reference field; fails outside a template.
    static void Read(JsonReader& in, Resolve resolve);
    static void Write(JsonWriter& out, const Object* target);

    template <class T> static T* As(GameObject* target) {
        if constexpr (std::is_same_v<T, GameObject>)
            return target;
        else
            return target->GetComponent<T>();
    }

private:
    TemplateReferences* outer_ = nullptr;
};

} // namespace engine

template <class T>
requires std::is_base_of_v<engine::Object, T>
struct engine::JsonCodec<engine::Ref<T>> {
    static void Write(JsonWriter& out, const Ref<T>& value) { TemplateReferences::Write(out, value.Get()); }
    static void Read(JsonReader& in, Ref<T>& value) {
        TemplateReferences::Read(in, [&value](GameObject* target) {
            T* found = TemplateReferences::As<T>(target);
            value = Ref<T>(found);
            return found != nullptr;
        });
    }
};

template <class T>
requires std::is_base_of_v<engine::Object, T>
struct engine::JsonCodec<T*> {
    static void Write(JsonWriter& out, T* const& value) { TemplateReferences::Write(out, value); }
    static void Read(JsonReader& in, T*& value) {
        TemplateReferences::Read(in, [&value](GameObject* target) {
            value = TemplateReferences::As<T>(target);
            return value != nullptr;
        });
    }
};
