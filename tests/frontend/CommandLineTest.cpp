/*
 * Checks the command-line parser from three sides: a full argument list lands in the right option
 * fields, each bad list gives a result that isn't Ok, and the usage text agrees with the README.
 * The first two tests hand argument lists straight to Parse, while the last reads README.md from
 * the source tree and looks up the lines of Usage in it.
 */
#include "frontend/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

TEST(CommandLine, AcceptsEveryOptionInBothForms) {
    auto r =
        CommandLine::Parse({"--headless", "--frames", "120", "--fixed-step=0.016", "--data-dir", "/tmp/x",
                            "--link=pictogrid://a?b", "--assets-dir", "/opt/a", "--offline", "--verbose",
                            "--location=US-CA", "--privacy-popup", "view", "--screen-size=388x691"});
    // A failed parse ends the test here, before fixedStep is dereferenced.
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_DOUBLE_EQ(*r.options.fixedStep, 0.016);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.link, "pictogrid://a?b");
    EXPECT_EQ(r.options.assetsDir, "/opt/a");
    EXPECT_TRUE(r.options.offline);
    EXPECT_TRUE(r.options.verbose);
    EXPECT_EQ(r.options.location, "US-CA");
    EXPECT_EQ(r.options.privacyPopup, "view");
    EXPECT_EQ(r.options.screenSize, std::make_pair(388, 691));
    EXPECT_FALSE(CommandLine::Parse({}).options.frames);
}

TEST(CommandLine, RejectsUnknownAndMalformedOptions) {
    // Each row needs at least one argument, because the failure message prints args[0]. Being well
    // formed isn't enough to pass: 20x30 has the same shape as the accepted 388x691 and must still
    // be refused.
    const std::vector<std::vector<std::string>> bad = {
        {"--window"},
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--fixed-step", "0"},
        {"--fixed-step", "nan"},
        {"--headless=yes"},
        {"--data-dir", ""},
        {"frames"},
        {"--assets-dir="},
        {"--location", "USA"},
        {"--location", "U-CA"},
        {"--location", ""},
        {"--privacy-popup", "policy"},
        {"--screen-size", "388"},
        {"--screen-size", "388x691x2"},
        {"--screen-size", "20x30"},
    };
    for (const auto& args : bad) {
        auto r = CommandLine::Parse(args);
        EXPECT_FALSE(r.Ok()) << args[0];
    }
    EXPECT_NE(CommandLine::Parse({"--window"}).error.find("--window"), std::string::npos);
    EXPECT_NE(CommandLine::Usage().find("--fixed-step S"), std::string::npos);
}

// The README lists the options as --help prints them, line for line.
TEST(CommandLine, TheReadmeListsEveryOptionAsHelpPrintsIt) {
    std::ifstream in(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "README.md");
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::istringstream usage(CommandLine::Usage("build/pictogrid"));
    std::string line;
    std::getline(usage, line); // "Usage: ..."
    while (std::getline(usage, line)) {
        if (line.empty() || line == "Options:") continue;
        // The added newline makes the README line end where the help line ends, so words appended
        // there fail the test. Text in front of the match is still accepted.
        EXPECT_NE(readme.find(line + "\n"), std::string::npos) << "README lacks: " << line;
    }
}
