/*
 * Checks the device report sent to a chat webhook: that its JSON holds any text, which addresses
 * are accepted and that the caller always gets an answer. PostInfo compares the address with the
 * hosts in the settings and only then hands the message to the installed sender. The fixture's
 * sender records the request and answers with an error, so no test uses the network.
 */
#include "game/config/ConfigFixture.h"

#include "devtools/SlackHelper.h"

#include <nlohmann/json.hpp>

namespace {

class SlackHelperTest : public ConfigFixture {
protected:
    struct Sent {
        std::string url, json;
    };
    void SetUp() override {
        ConfigFixture::SetUp();
        // Settings read by one test must not carry over to the next, so the helper is reset before
        // and after each.
        SlackHelper::Reset();
        Slack::InstallSender([this](const std::string& url, const std::string& json, Slack::Completion done) {
            sent.push_back({url, json});
            // Answers before returning, so a test can read the result straight after PostInfo. The
            // error is deliberate: it must reach the caller unchanged.
            done(engine::WebRequestResult::ProtocolError, "HTTP/1.1 403 Forbidden");
        });
    }
    void TearDown() override {
        Slack::InstallSender({});
        SlackHelper::Reset();
        ConfigFixture::TearDown();
    }
    std::vector<Sent> sent;
};

TEST_F(SlackHelperTest, TheMessageIsValidJsonWhateverTheTextHolds) {
    // Contains the characters that JSON has to escape: quotes, a backslash and line breaks.
    // Parsing the message must give back exactly this text.
    const std::string info = "*Device name*\nSam's \"phone\" \\ 2\n";
    nlohmann::json message = nlohmann::json::parse(SlackHelper::PostJson(info));
    EXPECT_EQ(message["blocks"][0]["type"], "section");
    EXPECT_EQ(message["blocks"][0]["text"]["type"], "mrkdwn");
    EXPECT_EQ(message["blocks"][0]["text"]["text"], info);

    std::string text = SlackHelper::GetInfo();
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text.
    EXPECT_EQ(text.rfind("*Platform*\nGoogle\n", 0), 0u);
    // the token itself never travels: only whether one was fetched
    auto token = text.find("*Firebase installations token*\n");
    ASSERT_NE(token, std::string::npos);
    // The heading with its line break is 31 characters long; the value runs from there to the next
    // line break.
    std::string value = text.substr(token + 31, text.find('\n', token + 31) - token - 31);
    EXPECT_TRUE(value == "True" || value == "False") << value;
    EXPECT_EQ(text.find("*App installer name*"), std::string::npos); // no installer: no lines
}

TEST_F(SlackHelperTest, PostsOnlyToAllowedHttpsHostsAndAlwaysCompletes) {
    const std::vector<std::string> allowed = {"hooks.chat.example"};
    struct Case {
        const char* url;
        bool allowed;
    };
    // Scheme and host match in any letter case and the port may be given, but the whole host must
    // be equal: the allowed name as a prefix, before an @ or in the query does not count.
    const Case cases[] = {
        {"https://hooks.chat.example/services/T/B/x", true},
        {"HTTPS://Hooks.Chat.Example:443/x", true},
        {"http://hooks.chat.example/x", false},
        {"https://hooks.chat.example.evil.test/x", false},
        {"https://hooks.chat.example@evil.test/x", false},
        {"https://evil.test/?hooks.chat.example", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlackHelper::IsAllowedAddress(c.url, allowed), c.allowed) << c.url;

    // The shipped settings allow no host: nothing is sent, the completion still hears a failure.
    const std::string webhook = "https://hooks.chat.example/services/T/B/secret";
    std::vector<engine::WebRequestResult> results;
    auto done = [&](engine::WebRequestResult r, const std::string&) { results.push_back(r); };
    SlackHelper::PostInfo(webhook, done);
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], engine::WebRequestResult::ConnectionError);

    WriteAsset("Resources/Settings/SlackSettings.json", R"({"allowedHosts": ["hooks.chat.example"]})");
    // The new settings file takes effect only after this reset, as the earlier call had already
    // read the old settings.
    SlackHelper::Reset();
    SlackHelper::PostInfo(webhook, done);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, webhook);
    EXPECT_TRUE(nlohmann::json::accept(sent[0].json));
    // Two in all: the refusal from the first call and the sender's own error from this one.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], engine::WebRequestResult::ProtocolError);
    EXPECT_TRUE(log.Contains("[SlackHelper] PostInfo"));
    EXPECT_FALSE(log.Contains("secret")); // the address is never logged
}

} // namespace
