#pragma once
// An object tree written as data: Resources/ObjectTemplate/<path>.json, loaded and cached by path and
// instantiated as a new tree each time (see assets/README.md, "Templates"):
//     {"name": "Popup", "rect": {"fill": true},
//      "components": [{"type": "Image", "properties": {"sprite": "popup_panel", "type": "Sliced"}}],
//      "children": [{"name": "Ok", "rect": {"position": [0, -200], "size": [480, 160]},
//                    "components": [{"type": "Button", "properties": {"targetGraphic": "Ok"}}]},
//                   {"name": "Item", "template": "Lists/Item"}]}
// Every object gets a RectTransform. Instantiating adds the components as one batch: every property and
// reference is set before the first wake, the wakes run inside Instantiate, starts come with the next frame.
// A part that can't be built (unknown type, a property of the wrong type, a missing sprite, a broken
// reference, a template that includes itself) gives one log line naming the file and the place in it,
// and the tree is built without that part.
#include "engine/math/Vector2.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

class ObjectTemplate {
public:
    static constexpr const char* AssetType = "ObjectTemplate";

    struct RectSpec {
        bool fill = false; // stretch over the parent first (anchors 0..1, no offsets)
        std::optional<Vector2> anchorMin, anchorMax, pivot, position, size, scale;
        template <class V> void Fields(V& v) {
            v("fill", fill);
            v("anchorMin", anchorMin);
            v("anchorMax", anchorMax);
            v("pivot", pivot);
            v("position", position);
            v("size", size);
            v("scale", scale);
        }
    };
    struct ComponentSpec {
        std::string type;
        bool enabled = true;
        std::string style;
        nlohmann::ordered_json properties;
        // Filled once loaded: each property as its own {"name": value} text.
        std::vector<std::pair<std::string, std::string>> texts;
        template <class V> void Fields(V& v) {
            v("type", type);
            v("enabled", enabled);
            v("style", style);
            v("properties", properties);
        }
    };
    struct Node {
        std::string name;
        std::optional<bool> active; // not given: active, or as the nested template has it
        std::string templatePath;   // "template": this object is an instance of another template
        std::optional<RectSpec> rect;
        std::vector<ComponentSpec> components;
        std::vector<Node> children;
        template <class V> void Fields(V& v) {
            v("name", name);
            v("active", active);
            v("template", templatePath);
            v("rect", rect);
            v("components", components);
            v("children", children);
        }
    };

    Node root;
    template <class V> void Fields(V& v) { root.Fields(v); }
    void OnLoaded();

    // A new tree from the template at `path` under `parent` (null: a root of the scene being built or
    // of the active scene); null when the template can't be loaded (logged).
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // A new tree from this template; `file` names it in log lines.
    GameObject* Instantiate(GameObject* parent, std::string_view file) const;

    // The file a template path is read from, as log lines name it ("ObjectTemplate/Popups/Message.json").
    static std::string FileOf(std::string_view path);
};

} // namespace engine
