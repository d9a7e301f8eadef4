#include "online/LocalSupportView.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(LocalSupportView::Typed(full, "\xC3\xA9"), full);
    EXPECT_EQ(LocalSupportView::Typed(full, "yz").size(), LocalSupportView::MaxMessageLength);
}

} // namespace
