/*
 * Loads one table of texts and answers lookups by id. Init builds the elements from the asset,
 * sorts them by hash, lays the updates over them and then raises onInitialised. Sort keeps
 * hashCodes in step with elements_, so an index means the same entry in both, and FindElement, on
 * which the other lookups build, depends on that. The debug page lists the entries or, before
 * loading, offers a button that calls Init.
 */
#include "foundation/text/StringTable.h"

#include "engine/gui/Gui.h"

#include "foundation/helpers/NameHash.h"

#include "foundation/text/StringTableAsset.h"

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

#include <algorithm>

std::uint32_t StringTable::Hash(std::string_view id) {
    return ::NameHash::Of(id);
}

void StringTable::Awake() {
    Singleton<StringTable>::Awake();
    if (autoInitEnglish) Init(FallbackTable);
}

namespace {
// Turns each backslash followed by n into one line break, so the text shrinks by a character per
// replacement. The search resumes just after the inserted break.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}
} // namespace

void StringTable::Init(const std::string& resourceName, const std::map<std::string, std::string>* updates) {
    if (initialised_) return;
    auto asset = engine::Resources::Load<StringTableAsset>(resourceName);
    if (!asset && resourceName != FallbackTable) {
        engine::Debug::LogError("[StringTable] No table \"" + resourceName + "\": using English");
        asset = engine::Resources::Load<StringTableAsset>(FallbackTable);
    }
    if (!asset) engine::Debug::LogError("[StringTable] No string table could be loaded");

    elements_.clear();
    if (asset) {
        elements_.reserve(asset->ids.size());
        for (int i = 0; i < asset->count; ++i) {
            Element element{asset->ids[i], std::nullopt, Hash(asset->ids[i])};
            // With 10 ids and 8 texts, the last two elements keep no text: FindElement finds them,
            // but GetString shows their placeholder.
            if (i < static_cast<int>(asset->strings.size())) element.str = WithLineBreaks(asset->strings[i]);
            elements_.push_back(std::move(element));
        }
    }
    Sort();
    if (updates) {
        // An update replaces the text of the first element with its id, or adds a new element. The
        // search compares ids directly, because added elements leave the hash order and hashCodes
        // out of date until the Sort after the loop.
        for (const auto& entry : *updates) {
            const auto& id = entry.first;
            const auto& text = entry.second;
            auto it = std::find_if(elements_.begin(), elements_.end(),
                                   [&id](const Element& e) { return e.id == id; });
            if (it != elements_.end())
                it->str = text;
            else
                elements_.push_back({id, text, Hash(id)});
        }
        Sort();
    }
    // Set even when no table could be loaded, so components waiting for the table don't wait
    // forever. It comes before the event, so a listener already sees the table as ready.
    initialised_ = true;
    onInitialised.Raise();
}

void StringTable::Sort() {
    std::stable_sort(elements_.begin(), elements_.end(),
                     [](const Element& a, const Element& b) { return a.hash < b.hash; });
    hashCodes.resize(elements_.size());
    for (std::size_t i = 0; i < elements_.size(); ++i)
        hashCodes[i] = elements_[i].hash;
}

// With hashes 3, 7, 7, 9 and an id that hashes to 7, the search lands on index 1, and the loop
// compares the ids at 1 and 2 before the 9 ends it. If an id occurs twice, the stable sort makes
// the asset's first one win.
const StringTable::Element* StringTable::FindElement(std::string_view id) const {
    const std::uint32_t hash = Hash(id);
    auto it = std::lower_bound(hashCodes.begin(), hashCodes.end(), hash);
    for (; it != hashCodes.end() && *it == hash; ++it) {
        const Element& element = elements_[static_cast<std::size_t>(it - hashCodes.begin())];
        if (element.id == id) return &element;
    }
    return nullptr;
}

// None means either an unknown id or a known id without a text.
std::optional<std::string> StringTable::FindString(std::string_view id) const {
    const Element* element = FindElement(id);
    return element ? element->str : std::nullopt;
}

std::string StringTable::GetString(std::string_view id, const Args& args) const {
    const Element* element = FindElement(id);
    if (!element || !element->str) return Placeholder(id, args);
    if (args.empty()) return *element->str;
    return engine::FormatWith(*element->str, args);
}

std::string StringTable::Placeholder(std::string_view id, const Args& args) {
    // Built by hand rather than formatted: an id with a brace in it must not turn into a bad format.
    std::string text = "[" + std::string(id) + "]";
    // The id "shop" with arguments that print as 3 and 5 gives "[shop] [3] [5]".
    for (const auto& arg : args)
        text += " [" + arg.ToString({}) + "]";
    return text;
}

// ---- Debug page: the loaded table sorted by id, or a way to load one ----

std::vector<std::string> StringTable::PageLines() const {
    // Pointers are sorted instead of the elements, which must stay in hash order for the lookups.
    std::vector<const Element*> sorted;
    for (const auto& element : elements_)
        sorted.push_back(&element);
    std::sort(sorted.begin(), sorted.end(), [](const Element* a, const Element* b) { return a->id < b->id; });
    std::vector<std::string> lines;
    for (const Element* element : sorted) {
        lines.push_back(element->id);
        lines.push_back("\"" + element->str.value_or("") + "\"");
    }
    return lines;
}

void StringTable::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    Gui::BeginArea(rect);
    if (initialised_) {
        pageScroll = Gui::BeginScrollView(pageScroll, GuiOptions::Size(rect.width, rect.height));
        for (const auto& line : PageLines())
            Gui::Label(line, GuiOptions::Width(rect.width * 0.95f));
        Gui::EndScrollView();
    } else {
        pageTableName = Gui::TextField(pageTableName, GuiOptions::Width(rect.width));
        if (Gui::Button("Init", GuiOptions::Size(rect.width, rect.height * 0.05f))) Init(pageTableName);
    }
    Gui::EndArea();
}
