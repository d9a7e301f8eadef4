#pragma once
// Component types by name, for object templates. A type joins with Register<T>("Name"); its template
// properties are the fields its Fields member lists (the same visitor the save records use):
//     class UITutorial : public Component {
//     public:
//         Ref<GameObject> gfx;
//         Ref<Text> text;
//         template <class V> void Fields(V& v) { v("gfx", gfx); v("text", text); }
//     };
//     ComponentRegistry::Register<UITutorial>("UITutorial");
// The engine's own UI components are registered before the first lookup; the game registers its
// components once at start-up (see the game's registration function).
//
// A style is a named preset for a type (the design system's text styles): a template component that
// names "style" gets the preset first, then its own properties.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/ui/TemplateJson.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class ComponentRegistry {
public:
    struct Entry {
        std::string type;
        Component* (*add)(GameObject* object) = nullptr;
        // The object's first component of this type, or null.
        Component* (*find)(GameObject* object) = nullptr;
        // Reads one property from {"name": value}; throws JsonReadError on a value that doesn't fit.
        void (*read)(Component* component, std::string_view json) = nullptr;
        bool (*hasProperty)(Component* component, std::string_view name) = nullptr;
    };
    using Style = std::function<void(Component*)>;

    template <class T> static void Register(std::string type);
    static const Entry* Find(std::string_view type);

    static void RegisterStyle(std::string_view type, std::string style, Style apply);
    static const Style* FindStyle(std::string_view type, std::string_view style);

private:
    static void Add(Entry entry);
    template <class T> struct Probe {
        std::string_view want;
        bool found = false;
        template <class M> void operator()(std::string_view name, M&) {
            if (name == want) found = true;
        }
    };
};

template <class T> void ComponentRegistry::Register(std::string type) {
    Entry entry;
    entry.type = std::move(type);
    entry.add = [](GameObject* object) -> Component* { return object->AddComponent<T>(); };
    entry.find = [](GameObject* object) -> Component* { return object->GetComponent<T>(); };
    // A type without a Fields member has no properties.
    if constexpr (requires(T & t, Probe<T> & probe) { t.Fields(probe); }) {
        entry.read = [](Component* component, std::string_view json) {
            JsonReader reader(json);
            reader.FillMembers(*static_cast<T*>(component));
        };
        entry.hasProperty = [](Component* component, std::string_view name) {
            Probe<T> probe{name};
            static_cast<T*>(component)->Fields(probe);
            return probe.found;
        };
    } else {
        entry.read = [](Component*, std::string_view) {};
        entry.hasProperty = [](Component*, std::string_view) { return false; };
    }
    Add(std::move(entry));
}

} // namespace engine
