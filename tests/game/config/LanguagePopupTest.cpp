/*
 * Runs the language popup in a small UI scene with the shipped string tables and a store that
 * records its calls. Turning a toggle on writes the preferred language and flushes it, but the
 * running language and its texts stay as they are. A notice, worded in the current language, shows
 * while the choice differs from the language in use.
 */
#include "game/support/RecordingStore.h"
#include "game/ui/UISceneFixture.h"

#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "foundation/text/UILanguagePopup.h"

#include "ui/TouchBox.h"
#include "ui/UIPopupContent.h"
#include "ui/UITouchBox.h"

#include "engine/io/Folders.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

class LanguagePopupTest : public UISceneFixture {
protected:
    void SetUp() override {
        UISceneFixture::SetUp();
        auto owned = std::make_unique<RecordingStore>();
        store = owned.get();
        engine::KeyValueStore::Install(std::move(owned));
        // Kept for TearDown: the assets path is global and would otherwise carry over into later
        // tests.
        previousAssets = engine::Folders::AssetsPath();
        engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
        // Without this, a table cached from the previous folder could still be served.
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        // The scene comes down before its store is taken away. After the next line the store
        // pointer no longer points to a live object.
        UISceneFixture::TearDown();
        engine::KeyValueStore::Install(nullptr);
        engine::Folders::SetAssetsPath(previousAssets);
        engine::Resources::ClearCache();
    }
    engine::Toggle* MakeToggle(const char* name, engine::GameObject* parent) {
        auto* rt = MakeRect(name, parent, {0, 0}, {100, 50});
        rt->gameObject()->AddComponent<engine::Image>();
        return rt->gameObject()->AddComponent<engine::Toggle>();
    }
    UILanguagePopup* MakePopup() {
        auto* rt = MakeRect("LanguagePopup", nullptr, {0, 4000}, {1080, 1920});
        // Built while inactive, because the popup component is added before its toggles and notice
        // exist. Activating it at the end lets it wake with every reference set.
        rt->gameObject()->SetActive(false);
        auto* body = MakeFill("Body", rt->gameObject());
        body->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* background = MakeFill("Background", body->gameObject());
        background->gameObject()->AddComponent<TouchBox>();
        background->gameObject()->AddComponent<UITouchBox>();
        auto* content = MakeRect("Content", body->gameObject(), {0, 0}, {600, 800});
        content->gameObject()->AddComponent<UIPopupContent>();
        auto* popup = rt->gameObject()->AddComponent<UILanguagePopup>();
        popup->english = MakeToggle("English", content->gameObject());
        popup->german = MakeToggle("German", content->gameObject());
        popup->french = MakeToggle("French", content->gameObject());
        popup->italian = MakeToggle("Italian", content->gameObject());
        popup->spanish = MakeToggle("Spanish", content->gameObject());
        popup->info2 = MakeRect("Info2", content->gameObject())->gameObject()->AddComponent<engine::Text>();
        rt->gameObject()->SetActive(true);
        return popup;
    }

    RecordingStore* store = nullptr;
    std::filesystem::path previousAssets;
};

} // namespace

TEST_F(LanguagePopupTest, AChoiceAppliesFromTheNextStart) {
    Localisation::Load(engine::SystemLanguage::English);
    auto* table = engine::GameObject::Create("StringTable")->AddComponent<StringTable>();
    table->Init("english");
    auto* popup = MakePopup();
    // By now the popup has set its toggles from the language loaded above, without treating that
    // as a choice: the notice is still hidden.
    Step(2);
    EXPECT_TRUE(popup->english->IsOn());
    EXPECT_FALSE(popup->french->IsOn());
    EXPECT_FALSE(popup->info2->gameObject()->ActiveSelf());
    // Drops the calls made while opening, so the flush found below belongs to the choice.
    store->calls.clear();

    popup->french->IsOn(true);
    EXPECT_EQ(store->GetString(Localisation::PreferredLanguageKey), "French");
    // Flushed straight after the write, so the choice doesn't depend on a later save.
    EXPECT_EQ(store->calls.back(), "flush");
    EXPECT_TRUE(popup->info2->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->info2->text, "The game will be in French the next time you start it.");
    EXPECT_TRUE(Localisation::IsLanguageEnglish()); // the texts stay English until the next start

    popup->french->IsOn(false); // turning off chooses nothing
    EXPECT_EQ(store->GetString(Localisation::PreferredLanguageKey), "French");
    // English has been on since the popup opened, so it must go off before turning it on counts as
    // a change.
    popup->english->IsOn(false); // the toggles are independent here; a scene puts them in one group
    popup->english->IsOn(true);
    EXPECT_EQ(store->GetString(Localisation::PreferredLanguageKey), "English");
    // English is the language already running, so the next start changes nothing and the notice
    // goes away.
    EXPECT_FALSE(popup->info2->gameObject()->ActiveSelf());
}
