/*
 * Fills the table of named JSON objects that typed records are read from. Awake splits the scene's
 * text asset into its members, while Add stores one whole text under one name; both accept only
 * JSON objects. The debug page draws from the same table.
 */
#include "foundation/save/GameConfig.h"

#include "engine/gui/Gui.h"

void GameConfig::Awake() {
    Singleton<GameConfig>::Awake();
    // Entries added before Awake are dropped here.
    dic.clear();
    if (!textAsset) return;
    nlohmann::json tree;
    if (engine::JsonResult r = engine::Json::Parse(textAsset->text, tree); !r || !tree.is_object()) {
        engine::Debug::LogError("[GameConfig] " + textAsset->name + " is not a JSON object" +
                                (r ? std::string() : ": " + r.message));
        return;
    }
    for (auto& [name, value] : tree.items()) {
        if (value.is_object())
            dic.emplace(name, value);
        else
            engine::Debug::LogError("[GameConfig] " + textAsset->name + ": " + name +
                                    " is not a JSON object");
    }
}

const nlohmann::json* GameConfig::Add(const std::string& name, std::string_view text) {
    // Tested before parsing, so a taken name throws even when the new text is unreadable.
    if (dic.count(name))
        throw DuplicateKeyError("An item with the same key has already been added. Key: " + name);
    nlohmann::json tree;
    engine::JsonResult r = engine::Json::Parse(text, tree);
    if (!r || !tree.is_object()) {
        engine::Debug::LogError("[GameConfig] " + name + " is not a JSON object" +
                                (r ? std::string() : ": " + r.message) + ": using the defaults");
        return nullptr;
    }
    // Map entries don't move, so this pointer survives later additions and lasts until the table
    // is cleared.
    return &dic.emplace(name, std::move(tree)).first->second;
}

// ---- Debug page: the converted objects four to a row, and the chosen one's JSON ----

void GameConfig::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    Gui::BeginArea(rect);
    std::vector<std::string> names;
    for (const auto& [name, tree] : dic)
        names.push_back(name);
    if (!names.empty())
        pageSelected = Gui::SelectionGrid(pageSelected, names, 4, GuiOptions::Width(rect.width));
    // The selection starts at -1, which shows no JSON; the upper bound covers an index left over
    // from a larger table.
    if (pageSelected >= 0 && pageSelected < static_cast<int>(names.size()))
        Gui::Label(dic.at(names[static_cast<std::size_t>(pageSelected)]).dump(2),
                   GuiOptions::Width(rect.width));
    Gui::EndArea();
}
