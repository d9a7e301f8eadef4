/*
 * Checks that the command line takes the remote values' file as a separate argument or after an
 * equals sign, and refuses an empty name.
 */
#include "frontend/CommandLine.h"

#include <gtest/gtest.h>

TEST(RemoteConfigOptionTest, NamesTheFileOfRemoteValues) {
    EXPECT_EQ(CommandLine::Parse({"--remote-config", "/tmp/rc.json"}).options.remoteConfig, "/tmp/rc.json");
    EXPECT_EQ(CommandLine::Parse({"--remote-config=rc.json"}).options.remoteConfig, "rc.json");
    EXPECT_TRUE(CommandLine::Parse({}).options.remoteConfig.empty());
    EXPECT_FALSE(CommandLine::Parse({"--remote-config="}).Ok());
    EXPECT_NE(CommandLine::Usage().find("--remote-config"), std::string::npos);
}
