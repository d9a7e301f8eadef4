/*
 * Checks guards that log an error for a missing object or a bad index and then throw if their last
 * argument is true, and a thrower that joins its arguments into one message. A LogCapture gathers
 * the log lines for the guard tests, and the exact message texts are part of what is checked.
 */
#include "foundation/helpers/Try.h"
#include "foundation/helpers/Throw.h"

#include "game/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using Toolbox::Try;

TEST(Try, NullGuardLogsTheFixedTextAndThrowsWhenAsked) {
    LogCapture log;
    int value = 3;
    Try::CatchNullReferenceException("present", &value, true);
    Try::CatchNullReferenceException("a value", 12.5, true); // values are never missing
    EXPECT_TRUE(log.lines.empty());

    std::shared_ptr<int> missing;
    // With false the guard reports the empty shared pointer and returns, so the test goes on to
    // read the log.
    Try::CatchNullReferenceException("Currency", missing, false);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "[Currency] obj is null (Device-Android)");
    EXPECT_EQ(log.lines[0].type, engine::LogType::Error);

    int calls = 0;
    auto label = [&] {
        ++calls;
        return std::string("made");
    };
    // A callable label runs only when the guard fails: no call for the present value, then exactly
    // one for the null.
    Try::CatchNullReferenceException(label, &value, true);
    EXPECT_EQ(calls, 0);
    try {
        Try::CatchNullReferenceException(label, static_cast<int*>(nullptr), true);
        FAIL() << "expected a throw";
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "[made] obj is null (Device-Android)");
    }
    EXPECT_EQ(calls, 1);
}

TEST(Try, RangeGuardsGiveTheElementOrReportTheIndex) {
    LogCapture log;
    std::vector<int> list{4, 5, 6};
    EXPECT_EQ(Try::CatchArgumentOutOfRangeException("l", list, 1, true), 5);
    // Index 3 equals the count, so an error is logged and the element type's default, 0, comes
    // back.
    EXPECT_EQ(Try::CatchArgumentOutOfRangeException("l", list, 3, false), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    try {
        Try::CatchArgumentOutOfRangeException("Grid", list, -1, true);
        FAIL();
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "[Grid] Count=3 Index=-1 [4,5,6] (Device-Android)");
    }
    std::array<int, 2> array{1, 2};
    try {
        // The array guard says Length where the list guard says Count.
        Try::CatchIndexOutOfRangeException("Cells", array, 2, true);
        FAIL();
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "[Cells] Length=2 Index=2 [1,2] (Device-Android)");
    }
}

TEST(Throw, JoinsTheTextsOfItsParts) {
    try {
        // A bool is written as "True" with a capital, unlike a C++ stream.
        Throw::Exception("Puzzle ", 12, " missing ", true);
        FAIL();
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "Puzzle 12 missing True");
    }
}
