/*
 * Checks the British day-first date texts, and that the exception helper puts its arguments into
 * the message before throwing.
 */
#include "foundation/helpers/DateTimeExtensions.h"
#include "foundation/helpers/Throw.h"

#include <gtest/gtest.h>

using Toolbox::DateTimeExtensions;

TEST(DateTimeExtensions, BritishEnglishForms) {
    // Day and month differ and have one digit each, so a swapped order or a lost leading zero
    // shows up.
    engine::DateTime when(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(DateTimeExtensions::ToStringEnglishGB(when), "05/03/2024 14:07:09");
    EXPECT_EQ(DateTimeExtensions::ToShortDateStringEnglishGB(when), "05/03/2024");
    EXPECT_EQ(DateTimeExtensions::ToLongDateStringEnglishGB(when), "05 March 2024");
    EXPECT_EQ(DateTimeExtensions::ToLongDateStringEnglishGB(engine::DateTime(1999, 12, 31)),
              "31 December 1999");
}

TEST(Throw, ExceptionFormatFillsTheFormatFirst) {
    try {
        Throw::ExceptionFormat("Could not get puzzle with number {0}", 5123);
        // Reached only when nothing was thrown.
        FAIL();
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "Could not get puzzle with number 5123");
    }
}
