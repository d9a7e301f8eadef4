/*
 * Checks that records are read from and written to JSON, and what a failed read reveals. A failure
 * gives an empty result and one logged error, and sends the crash reporter a description of the
 * text by length and hash, followed by an exception, without quoting the player's data.
 */
#include "foundation/helpers/JsonHelper.h"

#include "game/support/ScopedCrashReporter.h"

#include "game/LogCapture.h"

#include <gtest/gtest.h>

using Common::FrbsCrashlytics;
using Toolbox::JsonHelper;

namespace {
struct Place {
    std::string city;
    int code = 0;
    // Called for reading and writing alike; the order here fixes the member order in the output.
    template <class V> void Fields(V& v) {
        v("city", city);
        v("code", code);
    }
};
} // namespace

// A round trip gives back the same compact text. The optional second argument switches to line
// breaks with an indent of two spaces.
TEST(JsonHelper, ReadsAndWritesRecords) {
    auto place = JsonHelper::DeserializeJson<Place>(R"({"city":"Leeds","code":7})");
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->city, "Leeds");
    EXPECT_EQ(JsonHelper::SerializeObject(*place), R"({"city":"Leeds","code":7})");
    EXPECT_EQ(JsonHelper::SerializeObject(*place, true), "{\n  \"city\": \"Leeds\",\n  \"code\": 7\n}");
}

TEST(JsonHelper, FailureTellsTheReporterEverythingButTheText) {
    // The texts hold what a player's location lookup would: none of it may reach the reporter.
    for (const std::string& text : {std::string("{"), std::string(R"({"city":"Secretville",)"),
                                    std::string(R"({"city":"Secretville","code":"Secretville"})")}) {
        SCOPED_TRACE(text);
        ScopedCrashReporter reporter;
        LogCapture log;
        EXPECT_FALSE(JsonHelper::DeserializeJson<Place>(text).has_value());
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);

        const auto& calls = reporter.Calls();
        // The order matters: the description is logged first, so it precedes the exception it
        // belongs to.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].call, "Log");
        EXPECT_NE(calls[0].text.find("length " + std::to_string(text.size())), std::string::npos);
        EXPECT_NE(calls[0].text.find("hash " + JsonHelper::ShortHash(text)), std::string::npos);
        EXPECT_EQ(calls[1].call, "LogException");
        for (const auto& call : calls) {
            for (const std::string* field : {&call.text, &call.value}) {
                EXPECT_EQ(field->find("Secretville"), std::string::npos) << *field;
                // The one-character text "{" is left out, since a single brace may well turn up in
                // an ordinary message.
                if (text.size() > 1) {
                    EXPECT_EQ(field->find(text), std::string::npos);
                }
            }
        }
        EXPECT_FALSE(log.Contains("Secretville"));
    }
    ScopedCrashReporter reporter;
    LogCapture log;
    // A missing text is handled like an unreadable one: no value, and the same two reports.
    EXPECT_FALSE(JsonHelper::DeserializeJson<Place>(std::optional<std::string>{}).has_value());
    EXPECT_EQ(reporter.Calls().size(), 2u);
}
