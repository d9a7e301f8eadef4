/*
 * Checks how typed characters become a support message, first as plain text and then on screen.
 * The text rule runs as a static function over table rows. The scene test opens a conversation,
 * sends keys through the shared input object and reads the message box one frame later.
 */
#include "online/LocalSupportView.h"

#include "game/ui/UISceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(LocalSupportViewTest, TypedTextEditsTheMessageByWholeCharacters) {
    struct Case {
        const char* before;
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        {"", "Hello", "Hello"},
        {"Hello", "\b\b", "Hel"},
        {"Caf\xC3\xA9", "\b", "Caf"}, // one erase takes the two-byte é
        {"", "\b", ""},
        {"a", "b\bc", "ac"},
        {"", "two\nlines", "twolines"}, // the message is one line
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalSupportView::Typed(c.before, c.typed), c.after) << c.before << " + " << c.typed;
    // The cap never cuts a character in two.
    std::string full(LocalSupportView::MaxMessageLength - 1, 'x');
    // With MaxMessageLength - 1 bytes used, one is free: the two-byte é is dropped whole, and of
    // "yz" only the y fits.
    EXPECT_EQ(LocalSupportView::Typed(full, "\xC3\xA9"), full);
    EXPECT_EQ(LocalSupportView::Typed(full, "yz").size(), LocalSupportView::MaxMessageLength);
}

// The message box shows what the player typed, character for character: markup is not applied.
class LocalSupportViewSceneTest : public UISceneFixture {};

TEST_F(LocalSupportViewSceneTest, TheMessageBoxShowsTypedMarkupAsTyped) {
    engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
    engine::Resources::ClearCache();
    platform::SupportDisplay display;
    display.kind = platform::SupportDisplay::Kind::Conversation;
    auto close = LocalSupportView::Present(display, {});
    Step();
    auto* view = engine::FindObjectOfType<LocalSupportView>();
    ASSERT_NE(view, nullptr);
    // Typed between two frames: the view must exist before the keys come, and the Step after them
    // lets it read them.
    engine::Input::Instance()->TypeText("<b>bold</b> <color=red>x</color>");
    Step();
    engine::Text* box = view->messageText.Get();
    ASSERT_NE(box, nullptr);
    // The closing bar was not typed; the view shows it after the message.
    EXPECT_EQ(box->PlainText(), "<b>bold</b> <color=red>x</color>|");
    for (const engine::TextRun& run : box->Runs())
        EXPECT_FALSE(run.bold);
    if (close) close();
}

} // namespace
