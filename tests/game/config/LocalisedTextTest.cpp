/*
 * Sets up labels before a string table exists and checks that they fill themselves in once it
 * does. Font sizes depend on the language alone and are applied early, while texts wait until the
 * table has been initialised. The two helper components do the same work for a plain text and then
 * remove themselves.
 */
#include "ConfigFixture.h"

#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "foundation/text/UILocalisedText.h"
#include "foundation/text/UISetFontSize.h"
#include "foundation/text/UISetText.h"

using engine::SystemLanguage;

TEST_F(ConfigFixture, LocalisedTextsFillOnceTheTableIsLoaded) {
    WriteAsset("Resources/StringTable/english.json",
               R"({"ids": ["title", "count", "pair"], "strings": ["Pictogrid", "{0} left", "{0} of {1}"]})");
    WriteAsset("Resources/Localisation/Localisation.json", R"({"supportedLanguages": [10, 15]})");
    // The language is German but the table loaded later is the English one, so sizes and texts are
    // seen to come from separate sources.
    Localisation::Load(SystemLanguage::German);
    ASSERT_TRUE(Localisation::IsLanguageGerman());

    // Set up inactive, as a scene's objects are before they wake.
    auto* root = engine::GameObject::Create("Labels");
    root->SetActive(false);
    auto* withArgs = engine::GameObject::Create("Pair", root)->AddComponent<UILocalisedText>();
    withArgs->id = "pair";
    withArgs->p0 = "3";
    withArgs->p1 = "16";
    withArgs->fontSizeSettings = {{SystemLanguage::English, 30}, {SystemLanguage::German, 24}};
    auto* oneArg = engine::GameObject::Create("Count", root)->AddComponent<UILocalisedText>();
    oneArg->id = "count";
    oneArg->p0 = "5";
    auto* authored = engine::GameObject::Create("Authored", root)->AddComponent<UILocalisedText>();
    authored->text = "as drawn";
    auto* titleObject = engine::GameObject::Create("Title", root);
    auto* title = titleObject->AddComponent<engine::Text>();
    titleObject->AddComponent<UISetText>()->id = "title";
    titleObject->AddComponent<UISetFontSize>()->settings = {{SystemLanguage::German, 18}};
    root->SetActive(true);

    // Checked before a frame is stepped: the size is set as the object wakes.
    EXPECT_EQ(title->fontSize, 18);
    world->Frames(3);
    EXPECT_FALSE(titleObject->GetComponent<UISetFontSize>()); // removed at the end of its first frame
    EXPECT_EQ(withArgs->fontSize, 24);
    EXPECT_FALSE(withArgs->textSet); // no table yet

    auto* table = world->Add<StringTable>("StringTable");
    // For this frame the table exists but holds nothing yet, so the labels have to wait for Init,
    // not just for the object.
    world->Frames(1);
    table->Init("english");
    world->Frames(2);
    // p0 and p1 fill {0} and {1} of "{0} of {1}".
    EXPECT_EQ(withArgs->text, "3 of 16");
    EXPECT_EQ(oneArg->text, "5 left");
    EXPECT_EQ(authored->text, "as drawn");
    // With no id there is nothing to look up, so the drawn text stays and still counts as set.
    EXPECT_TRUE(authored->textSet);
    EXPECT_EQ(title->text, "Pictogrid");
    EXPECT_FALSE(titleObject->GetComponent<UISetText>()); // done, and gone
}
