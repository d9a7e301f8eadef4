#pragma once
// Every text the player reads, by id, in the run's language. The table is loaded once per run; a
// lookup is a hash, a binary search over the sorted hashes and a comparison of the id itself, so two
// ids that share a hash never show each other's text. A missing id shows as "[id]" followed by each
// argument in brackets, so a gap in a table is visible but never breaks a screen.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StringTable : public Singleton<StringTable>, public IControlPanelDrawer {
public:
    static constexpr const char* FallbackTable = "english";

    struct Element {
        std::string id;
        std::optional<std::string> str; // none when the asset has no text for the id
        std::uint32_t hash = 0;
    };
    using Args = std::vector<engine::FormatArg>;

    // Load the English table in the wake step (then the language's Init does nothing).
    bool autoInitEnglish = false;

    static inline engine::Event<> onInitialised;

    // Loads the named table, then applies the updates (id to text, used as they stand). Does nothing
    // when a table is loaded already: the first call of the run wins. A missing table falls back to
    // English; with no table at all the run goes on with placeholders.
    void Init(const std::string& resourceName, const std::map<std::string, std::string>* updates = nullptr);
    bool initialised() const { return initialised_; }
    const std::vector<Element>& elements() const { return elements_; }

    // The text for the id formatted with the arguments (with none, the stored text as it stands);
    // none when no StringTable exists.
    template <class... A> static std::optional<std::string> Get(std::string_view id, const A&... args) {
        if (InstanceDoesNotExist()) return std::nullopt;
        return Instance()->GetString(id, Args{engine::FormatArg(args)...});
    }
    std::string GetString(std::string_view id, const Args& args = {}) const;
    static std::string Placeholder(std::string_view id, const Args& args);
    const Element* FindElement(std::string_view id) const;
    std::optional<std::string> FindString(std::string_view id) const;

    // The id hash (NameHash).
    static std::uint32_t Hash(std::string_view id);

    void Awake() override;

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    // The page's list: every element sorted by id, as "id" then the quoted text.
    std::vector<std::string> PageLines() const;

private:
    // Sorts by hash, keeping the asset's order among equal hashes, and rebuilds the hash list.
    void Sort();

    std::vector<Element> elements_;
    std::vector<std::uint32_t> hashCodes;
    bool initialised_ = false;
    std::string pageTableName = "english";
    engine::Vector2 pageScroll;
};
