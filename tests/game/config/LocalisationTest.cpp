/*
 * Covers how the language is picked at start and how texts are then looked up. Localisation weighs
 * the stored preference, the device language and signs of earlier play against the supported list,
 * and names the table to load. StringTable takes that name, falls back to English when there is no
 * such table, and serves texts by hashed id through static calls. Some tests use the shipped
 * assets to check the real tables; others write small ones of their own.
 */
#include "ConfigFixture.h"

#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "foundation/text/StringTableAsset.h"

using engine::SystemLanguage;

namespace {

class LocalisationTest : public ConfigFixture {
protected:
    void UseShippedAssets() {
        engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
        // Resources already loaded from the earlier folder would otherwise be served in place of
        // the shipped ones.
        engine::Resources::ClearCache();
    }
    StringTable* Table(const std::string& ids, const std::string& strings) {
        // Both arguments are pasted in as the inside of a JSON list, so callers supply the quotes
        // and commas. Ids and strings pair up by position and need equal counts.
        WriteAsset("Resources/StringTable/english.json",
                   R"({"ids": [)" + ids + R"(], "strings": [)" + strings + "]}");
        auto* table = world->Add<StringTable>("StringTable");
        table->Init("english");
        return table;
    }
};

} // namespace

// A stored, supported name wins over the device. A readable but unsupported one gives English, and
// an unreadable one counts as not stored. With nothing stored, a new player gets the device
// language if it is supported, while someone who has played before stays on English.
TEST_F(LocalisationTest, LanguageChoice) {
    struct Case {
        const char* name;
        SystemLanguage device;
        // No value means the key is absent, "" that it is there but empty. They differ: with a
        // German device, absent gives German, while empty gives English and is left as it was.
        std::optional<std::string> stored;
        bool playedBefore; // the launch statistics exist
        SystemLanguage expected;
        // A name that reads is kept as written, even "fReNcH"; one that was replaced is stored in
        // its standard spelling.
        std::optional<std::string> storedAfter;
    };
    const Case cases[] = {
        {"new player, German device", SystemLanguage::German, {}, false, SystemLanguage::German, "German"},
        {"new player, Japanese device",
         SystemLanguage::Japanese,
         {},
         false,
         SystemLanguage::English,
         "English"},
        {"stored German on an English device", SystemLanguage::English, "German", false,
         SystemLanguage::German, "German"},
        {"stored name in another case", SystemLanguage::English, "fReNcH", true, SystemLanguage::French,
         "fReNcH"},
        {"played before, no preference",
         SystemLanguage::Italian,
         {},
         true,
         SystemLanguage::English,
         "English"},
        {"stored but unsupported", SystemLanguage::Spanish, "Japanese", false, SystemLanguage::English,
         "English"},
        {"stored nonsense, new player", SystemLanguage::Spanish, "Klingon", false, SystemLanguage::Spanish,
         "Spanish"},
        {"stored nonsense, played before", SystemLanguage::Spanish, "Klingon", true, SystemLanguage::English,
         "English"},
        {"stored empty", SystemLanguage::German, "", false, SystemLanguage::English, ""},
    };
    UseShippedAssets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        if (c.stored) store->SetString(Localisation::PreferredLanguageKey, *c.stored);
        if (c.playedBefore) store->SetString(Localisation::LaunchStatisticsKey, "{}");
        Localisation::Load(c.device);
        EXPECT_EQ(Localisation::Language(), c.expected);
        EXPECT_EQ(store->HasKey(Localisation::PreferredLanguageKey), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(store->GetString(Localisation::PreferredLanguageKey), *c.storedAfter);
        }
    }
    // "Japanese" adds no warning: it is a known language, just not a supported one.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2); // the two unreadable names

    // A choice in the language popup applies at the next start only.
    Localisation::SetPreferredLanguage(SystemLanguage::French);
    EXPECT_EQ(store->GetString(Localisation::PreferredLanguageKey), "French");
    EXPECT_EQ(store->calls.back(), "flush");
    EXPECT_TRUE(Localisation::IsLanguageEnglish());
}

TEST_F(LocalisationTest, WithoutALanguageListOnlyEnglishIsSupported) {
    // An unrelated file gives an assets folder with no language list. The same German device gets
    // German when the shipped list is there.
    WriteAsset("Resources/Other/x.json", "{}");
    Localisation::Load(SystemLanguage::German);
    EXPECT_EQ(Localisation::Language(), SystemLanguage::English);
}

TEST_F(LocalisationTest, EveryShippedTableHoldsEveryId) {
    UseShippedAssets();
    auto english = engine::Resources::Load<StringTableAsset>("english");
    ASSERT_TRUE(english);
    EXPECT_TRUE(english->FindString("unlock_mixup"));
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::German, SystemLanguage::French,
                                    SystemLanguage::Spanish, SystemLanguage::Italian}) {
        SCOPED_TRACE(Localisation::TableName(language));
        auto table = engine::Resources::Load<StringTableAsset>(Localisation::TableName(language));
        ASSERT_TRUE(table);
        // Compared as whole lists, so the order has to match too.
        EXPECT_EQ(table->ids, english->ids);
        ASSERT_EQ(table->strings.size(), table->ids.size());
        for (const auto& text : table->strings)
            EXPECT_FALSE(text.empty());
        // Each language's notice id is looked up in its own table, and as the id lists are equal,
        // all five tables hold all five notices.
        EXPECT_TRUE(table->FindString(Localisation::ChangeNoticeId(language)));
    }
}

TEST_F(LocalisationTest, LookupsFormattingAndPlaceholders) {
    // "id522789" and "id739192" share a hash.
    auto* table =
        Table(R"("two_lines", "count", "id522789", "no_text")", R"("one\\ntwo", "{0} of {1}", "collided")");
    // The JSON holds a backslash followed by n, which the table turns into a real line break.
    EXPECT_EQ(StringTable::Get("two_lines"), "one\ntwo");
    EXPECT_EQ(StringTable::Get("count"), "{0} of {1}"); // no arguments: unformatted
    EXPECT_EQ(StringTable::Get("count", 3, 5), "3 of 5");
    EXPECT_EQ(StringTable::Hash("id522789"), StringTable::Hash("id739192"));
    EXPECT_EQ(StringTable::Get("id522789"), "collided");
    // The hash alone would find "collided", so the lookup has to compare the id itself as well.
    EXPECT_EQ(StringTable::Get("id739192"), "[id739192]"); // never the other id's text
    EXPECT_EQ(StringTable::Get("foo"), "[foo]");
    EXPECT_EQ(StringTable::Get("abc", 5, "x"), "[abc] [5] [x]");
    // The placeholder isn't used as a format, so braces in an unknown id do no harm.
    EXPECT_EQ(StringTable::Get("{weird}", 1), "[{weird}] [1]");
    // An entry with an id but no string is treated like an unknown id.
    EXPECT_EQ(StringTable::Get("no_text"), "[no_text]");
    EXPECT_EQ(StringTable::Get("count", 3), "{0} of {1}"); // a missing argument: logged, text as written
    EXPECT_TRUE(table->initialised());
}

// "klingon" has no table, so English is loaded in its place and counts as the first. The later
// call for German changes no text and doesn't raise the event again.
TEST_F(LocalisationTest, TheFirstTableWinsAndAMissingOneFallsBackToEnglish) {
    UseShippedAssets();
    auto* table = world->Add<StringTable>("StringTable");
    int raised = 0;
    auto token = StringTable::onInitialised.Subscribe([&] { ++raised; });
    table->Init("klingon");
    EXPECT_EQ(StringTable::Get("unlock_mixup").value().find("Mixup mode"), 0u);
    table->Init("german");
    EXPECT_EQ(StringTable::Get("unlock_mixup").value().find("Mixup mode"), 0u);
    EXPECT_EQ(raised, 1);
    // The handler refers to a local, so it can't stay on the static event after the test.
    StringTable::onInitialised.Unsubscribe(token);

    EXPECT_EQ(StringTable::Get("boot_completed_count", 120, 736), "120/736 completed");
}

TEST_F(LocalisationTest, UpdatesReplaceAndAddTexts) {
    WriteAsset("Resources/StringTable/english.json", R"({"ids": ["a"], "strings": ["A"]})");
    auto* table = world->Add<StringTable>("StringTable");
    std::map<std::string, std::string> updates{{"a", "new\\n"}, {"b", "B"}};
    table->Init("english", &updates);
    // Here the backslash and n stay two characters, unlike in a text that comes from the table's
    // own file.
    EXPECT_EQ(StringTable::Get("a"), "new\\n"); // update texts are used as they stand
    EXPECT_EQ(StringTable::Get("b"), "B");
}

// Without a table the answer is no value, which callers can tell from the bracketed placeholder
// for an unknown id.
TEST(StringTableWithoutManagerTest, GetGivesNone) {
    EXPECT_EQ(StringTable::Get("anything"), std::nullopt);
}
