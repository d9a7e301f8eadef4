#pragma once
// Built-in configuration: JSON text assets of the game turned into typed records (the second layer,
// over the defaults in each record's constructor). Every JSON object converted is kept by name for
// the debug page.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameConfigObject.h"

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/json/Json.h"

#include <concepts>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class GameConfig : public Singleton<GameConfig>, public IControlPanelDrawer {
public:
    // A name that is already in the table.
    class DuplicateKeyError : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    // Optional built-in JSON set up in the scene: an object whose members are the records' objects.
    std::shared_ptr<const engine::TextAsset> textAsset;

    // Parses the asset's text as one JSON object, keeps it under the asset's name, fills a T from it and
    // calls Init. A text that doesn't read as T is logged and gives T's code defaults. Throws
    // DuplicateKeyError when the name is already in the table.
    template <std::derived_from<GameConfigObject> T>
    std::shared_ptr<T> CreateGameConfigObject(const engine::TextAsset& asset);
    // The same from the text asset at this resource path; a missing asset gives the code defaults.
    template <std::derived_from<GameConfigObject> T>
    std::shared_ptr<T> CreateGameConfigObject(std::string_view textAssetPath);
    // A record from the object already kept under the key; none when the key isn't there.
    template <std::derived_from<GameConfigObject> T>
    std::shared_ptr<T> CreateGameConfigObjectFromKey(const std::string& key);

    const std::map<std::string, nlohmann::json>& Dic() const { return dic; }

    void Awake() override;
    int ExecutionOrder() const override { return -900; }

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    template <class T> static std::shared_ptr<T> Convert(const nlohmann::json& tree, const std::string& name);
    // Parses the text as one object and adds it under the name (throws on a second entry).
    const nlohmann::json* Add(const std::string& name, std::string_view text);

    std::map<std::string, nlohmann::json> dic;
    int pageSelected = -1;
};

template <class T>
std::shared_ptr<T> GameConfig::Convert(const nlohmann::json& tree, const std::string& name) {
    auto record = std::make_shared<T>();
    T filled = *record;
    if (engine::JsonResult r = engine::Json::ReadTree(tree, filled); r)
        *record = std::move(filled);
    else
        engine::Debug::LogError("[GameConfig] " + name + " does not fit its record: " + r.message);
    record->Init();
    return record;
}

template <std::derived_from<GameConfigObject> T>
std::shared_ptr<T> GameConfig::CreateGameConfigObject(const engine::TextAsset& asset) {
    const nlohmann::json* tree = Add(asset.name, asset.text);
    if (!tree) {
        auto record = std::make_shared<T>();
        record->Init();
        return record;
    }
    return Convert<T>(*tree, asset.name);
}

template <std::derived_from<GameConfigObject> T>
std::shared_ptr<T> GameConfig::CreateGameConfigObject(std::string_view textAssetPath) {
    if (auto asset = engine::Resources::LoadText(textAssetPath)) return CreateGameConfigObject<T>(*asset);
    engine::Debug::LogError("[GameConfig] No text asset " + std::string(textAssetPath) +
                            ": using the defaults");
    auto record = std::make_shared<T>();
    record->Init();
    return record;
}

template <std::derived_from<GameConfigObject> T>
std::shared_ptr<T> GameConfig::CreateGameConfigObjectFromKey(const std::string& key) {
    auto it = dic.find(key);
    if (it == dic.end()) {
        engine::Debug::LogError("[GameConfig] No configuration named " + key);
        return nullptr;
    }
    return Convert<T>(it->second, key);
}
