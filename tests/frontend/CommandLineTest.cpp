#include "frontend/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, AcceptsEveryOptionInBothForms) {
    auto r =
        CommandLine::Parse({"--headless", "--frames", "120", "--fixed-step=0.016", "--data-dir", "/tmp/x",
                            "--link=pictogrid://a?b", "--assets-dir", "/opt/a", "--offline", "--verbose"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_DOUBLE_EQ(*r.options.fixedStep, 0.016);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.link, "pictogrid://a?b");
    EXPECT_EQ(r.options.assetsDir, "/opt/a");
    EXPECT_TRUE(r.options.offline);
    EXPECT_TRUE(r.options.verbose);
    EXPECT_FALSE(CommandLine::Parse({}).options.frames);
}

TEST(CommandLine, RejectsUnknownAndMalformedOptions) {
    const std::vector<std::vector<std::string>> bad = {
        {"--window"},       {"--frames"},          {"--frames", "ten"},
        {"--frames", "-1"}, {"--fixed-step", "0"}, {"--fixed-step", "nan"},
        {"--headless=yes"}, {"--data-dir", ""},    {"frames"},
        {"--assets-dir="},
    };
    for (const auto& args : bad) {
        auto r = CommandLine::Parse(args);
        EXPECT_FALSE(r.Ok()) << args[0];
    }
    EXPECT_NE(CommandLine::Parse({"--window"}).error.find("--window"), std::string::npos);
    EXPECT_NE(CommandLine::Usage().find("--fixed-step S"), std::string::npos);
}
