/*
 * Turns a loaded template into live objects. OnLoaded first splits each component's properties
 * into one-property texts. Instantiate then opens a wake batch, has a Builder walk the nodes depth
 * first, and last resolves the references gathered in TemplateReferences. A nested template goes
 * through the same Instantiate, so its references are resolved against its own root before the
 * including node renames or extends it. The thread-local list of open files links these levels and
 * stops a template from including itself.
 */
#include "engine/ui/ObjectTemplate.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/io/Resources.h"
#include "engine/json/JsonReadError.h"
#include "engine/math/Vector2Json.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReferences.h"

#include <exception>
#include <filesystem>

namespace engine {

namespace {

// The templates being instantiated on this thread, outermost first, to refuse one that includes itself.
thread_local std::vector<std::string> building;

void LogFault(std::string_view file, std::string_view where, std::string_view what) {
    Debug::LogError("[ObjectTemplate] " + std::string(file) + ": " + std::string(where) + ": " +
                    std::string(what));
}

// The reader's message about one property, without the place the log line already names: its own
// "at 'name': " (kept when the fault is deeper inside the value) and the line and column in the
// one-property text.
std::string Reason(std::string message, std::string_view property) {
    const std::string at = "at '" + std::string(property) + "': ";
    if (message.starts_with(at)) message.erase(0, at.size());
    // Searches from the end, so the same words earlier in the message survive, and cuts only when
    // the message really ends with the bracket.
    if (auto open = message.rfind(" (line "); open != std::string::npos && message.ends_with(")"))
        message.erase(open);
    return message;
}

// Builds the nodes of one template for one Instantiate call. It keeps a view of the file name and
// a reference to the list, so both must outlive it.
class Builder {
public:
    Builder(std::string_view file, TemplateReferences& refs) : file_(file), refs_(refs) {}

    // `overlay`: `parent` came from a nested template, so a child named like one of its children is
    // that child, given more (rect, components, children), not a new one.
    GameObject* Build(const ObjectTemplate::Node& node, GameObject* parent, const std::string& place,
                      bool overlay = false) {
        GameObject* object = nullptr;
        bool existing = false;
        // The object is a nested instance, a child already there, or a new one. The first two set
        // `existing`, which lets components merge and becomes the `overlay` flag of the children.
        // A node with a template path is always a new instance, even if a child of that name
        // exists.
        if (!node.templatePath.empty()) {
            object = Nested(node, parent, place);
            // Drops the whole node, with its own components and children. The parent's loop
            // ignores the null and goes on with the siblings.
            if (!object) return nullptr;
            if (!node.name.empty()) object->Name(node.name);
            existing = true;
        } else if (overlay && (object = ChildNamed(parent, node.name))) {
            existing = true;
        } else {
            object = GameObject::Create(node.name.empty() ? "GameObject" : node.name, parent);
            // Comes before the rect and the components are applied, since ApplyRect does nothing
            // without one.
            object->AddComponent<RectTransform>();
        }
        if (node.active) object->SetActive(*node.active);
        if (node.rect) ApplyRect(*node.rect, RectTransform::Of(object));
        for (std::size_t i = 0; i < node.components.size(); ++i)
            AddComponent(node.components[i], object, place + " components[" + std::to_string(i) + "]",
                         existing);
        // Places grow like paths: under "Popup", a child named "Ok" is "Popup/Ok" and an unnamed
        // second child is "Popup/[1]".
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            const auto& child = node.children[i];
            Build(child, object,
                  place + "/" + (child.name.empty() ? "[" + std::to_string(i) + "]" : child.name), existing);
        }
        return object;
    }

private:
    GameObject* Nested(const ObjectTemplate::Node& node, GameObject* parent, const std::string& place) {
        const std::string path = node.templatePath;
        // The list holds file names, so the path is converted before comparing. If A includes B
        // and B includes A, the list is [A, B] when B's node is built, and A is found in it.
        for (const auto& open : building)
            if (open == ObjectTemplate::FileOf(path)) {
                LogFault(file_, place, "template \"" + path + "\" includes itself; left out");
                return nullptr;
            }
        // Checked here and not left to the load, so that the log line names the including file and
        // the node in it.
        auto source = Resources::AssetFile(ObjectTemplate::AssetType, path);
        if (!source || !std::filesystem::exists(*source)) {
            LogFault(file_, place, "no template \"" + path + "\"; left out");
            return nullptr;
        }
        // An unreadable one is logged by the loader, with the place inside it.
        auto inner = Resources::Load<ObjectTemplate>(path);
        if (!inner) return nullptr;
        return inner->Instantiate(parent, ObjectTemplate::FileOf(path));
    }

    // Looks at direct children only and takes the first of several with the same name. An empty
    // name matches nothing, so an unnamed overlay child is always a new object.
    static GameObject* ChildNamed(GameObject* parent, const std::string& name) {
        if (!parent || name.empty()) return nullptr;
        for (GameObject* child : parent->Children())
            if (child->Name() == name) return child;
        return nullptr;
    }

    static void ApplyRect(const ObjectTemplate::RectSpec& spec, RectTransform* rt) {
        if (!rt) return;
        // Has to come first: Stretch overwrites anchors, position and size, and the fields given
        // after it then adjust the result. Fill with size [0, -100] gives a rect as wide as the
        // parent and 100 shorter.
        if (spec.fill) rt->Stretch();
        if (spec.anchorMin) rt->AnchorMin(*spec.anchorMin);
        if (spec.anchorMax) rt->AnchorMax(*spec.anchorMax);
        if (spec.pivot) rt->Pivot(*spec.pivot);
        if (spec.position) rt->AnchoredPosition(*spec.position);
        // This is sizeDelta, so it equals the real size only on an axis where both anchors
        // coincide.
        if (spec.size) rt->SizeDelta(*spec.size);
        if (spec.scale) rt->LocalScale({spec.scale->x, spec.scale->y, 1.0f});
    }

    // On an object of a nested template (`existing`), a type it has already is that component, given
    // more properties, not a second one.
    void AddComponent(const ObjectTemplate::ComponentSpec& spec, GameObject* object, const std::string& place,
                      bool existing) {
        const auto* entry = ComponentRegistry::Find(spec.type);
        if (!entry) {
            LogFault(file_, place, "unknown component type \"" + spec.type + "\"; left out");
            return;
        }
        const std::string where = place + " (" + spec.type + ")";
        // On a new object nothing is looked up, so a type listed twice gives two components.
        Component* component = existing ? entry->find(object) : nullptr;
        if (!component) component = entry->add(object);
        if (!component) return;
        // True is also the value of a spec that doesn't mention it, so only false is applied. A
        // component the nested template disabled stays disabled.
        if (!spec.enabled) component->Enabled(false);
        // Applied before the properties, so a property given explicitly wins over the style's
        // value.
        if (!spec.style.empty()) {
            if (const auto* style = ComponentRegistry::FindStyle(spec.type, spec.style))
                (*style)(component);
            else
                LogFault(file_, where + ".style", "unknown style \"" + spec.style + "\"");
        }
        for (const auto& [name, text] : spec.texts) {
            const std::string at = where + ".properties." + name;
            if (!entry->hasProperty(component, name)) {
                LogFault(file_, at, "no such property; left out");
                continue;
            }
            // Set before the read, so that a reference gathered during it carries this place into
            // the log lines written when references are resolved.
            refs_.where = at;
            // Each property is read from its own text, so a bad value costs that property alone
            // and the loop goes on.
            try {
                entry->read(component, text);
            } catch (const JsonReadError& e) {
                LogFault(file_, at, Reason(e.what(), name) + "; left out");
            }
        }
    }

    std::string_view file_;
    TemplateReferences& refs_;
};

} // namespace

// Prepares the texts once per load, so that instantiating doesn't have to serialize the properties
// again.
void ObjectTemplate::OnLoaded() {
    struct Walk {
        static void Node(ObjectTemplate::Node& node) {
            for (auto& c : node.components) {
                // Clearing first keeps a second call from doubling the entries. Properties that
                // aren't a JSON object leave the list empty.
                c.texts.clear();
                if (c.properties.is_object())
                    for (auto& [name, value] : c.properties.items())
                        c.texts.emplace_back(name,
                                             "{" + nlohmann::json(name).dump() + ":" + value.dump() + "}");
            }
            for (auto& child : node.children)
                Node(child);
        }
    };
    Walk::Node(root);
}

std::string ObjectTemplate::FileOf(std::string_view path) {
    return std::string(AssetType) + "/" + std::string(path) + ".json";
}

GameObject* ObjectTemplate::Instantiate(std::string_view path, GameObject* parent) {
    // A missing or unreadable template is logged by the loader.
    auto asset = Resources::Load<ObjectTemplate>(path);
    if (!asset) return nullptr;
    return asset->Instantiate(parent, FileOf(path));
}

GameObject* ObjectTemplate::Instantiate(GameObject* parent, std::string_view file) const {
    Player* player = Player::Current();
    if (!player) {
        LogFault(file, "", "instantiated without a running player");
        return nullptr;
    }
    // Lives until the function returns, so it closes only after the references below are set.
    Player::WakeBatch batch(*player);
    // Must be in FileOf form for the self-inclusion test to recognise it. It is popped right after
    // the build, as only building can include templates.
    building.emplace_back(file);
    TemplateReferences refs;
    Builder builder(file, refs);
    const std::string rootPlace = root.name.empty() ? "GameObject" : root.name;
    GameObject* object = builder.Build(root, parent, rootPlace);
    building.pop_back();
    // Happens when the root node is itself a nested template that couldn't be built.
    if (!object) return nullptr;
    // Resolved only now that the whole tree stands, so a reference may point to an object built
    // later than its owner. Paths start at this template's root, and an empty path or "." means
    // the root itself.
    for (auto& ref : refs.pending) {
        GameObject* target = (ref.path.empty() || ref.path == ".") ? object : object->Find(ref.path);
        if (!target) {
            LogFault(file, ref.where, "broken reference \"" + ref.path + "\": no such object; left unset");
            continue;
        }
        bool ok = false;
        try {
            ok = ref.resolve(target);
        } catch (const std::exception& e) {
            LogFault(file, ref.where, e.what());
            continue;
        }
        if (!ok)
            LogFault(file, ref.where,
                     "broken reference \"" + ref.path +
                         "\": the object has no component of the field's type");
    }
    return object;
}

} // namespace engine
