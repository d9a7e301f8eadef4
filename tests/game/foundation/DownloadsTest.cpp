/*
 * Runs the download helpers against a local server and a simulated player. Frames drive
 * everything: a hook polls the transport in each frame, coroutines on the host advance with the
 * world, and the callbacks fill local vectors that the tests wait on. Downloader and Download keep
 * shared static state, so their tests also check that nothing is left running.
 */
#include "foundation/config/Download.h"
#include "foundation/config/DownloadHelper.h"
#include "foundation/config/Downloader.h"
#include "foundation/config/WebRequestExtensions.h"
#include "foundation/helpers/Surrogate.h"

#include "engine/net/LoopbackServer.h"

#include "game/LogCapture.h"
#include "game/support/World.h"

#include "engine/core/GameObject.h"
#include "engine/net/WebTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

using engine::WebRequest;
using Toolbox::DownloadHelper;

namespace {

class DownloadsTest : public ::testing::Test {
protected:
    // The order of these members matters. The host is made from the world, and the world is
    // destroyed before the transport that its frame hook polls.
    testnet::LoopbackServer server;
    engine::WebTransport transport;
    // A frame moves the player's clock by a quarter of a second, however little real time it
    // takes.
    World world{0.25};
    Toolbox::Surrogate* host = world.Add<Toolbox::Surrogate>("Host");

    DownloadsTest() {
        // Without this poll no request would make progress, as the tests only run frames.
        world.player.AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { transport.Poll(); });
    }
    // Frames (with a short real pause, so the loopback server can answer) until `done` holds, at most
    // maxFrames of them when the player's clock matters. The loopback server answers in milliseconds;
    // the half minute is for a loaded machine, and a transfer that never ends still fails the test.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = std::numeric_limits<int>::max()) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < giveUp; ++i) {
            if (done()) return true;
            world.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The last frame may have brought the result, so the condition is tested once more.
        return done();
    }
    std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
        request->SendWebRequest();
        EXPECT_TRUE(FramesUntil([&] { return request->IsDone(); }));
        return request;
    }
};

TEST_F(DownloadsTest, AnyErrorCountsUnusableBodiesToo) {
    LogCapture quiet;
    // The server calls this a JPEG but sends markup. The transfer itself succeeds, and only
    // turning it into a picture fails.
    server.Serve("garbage.jpg", {'<', 'h', 't', 'm', 'l', '>'}, "image/jpeg");
    testnet::RefusingPort refusing;
    struct Case {
        const char* name;
        std::shared_ptr<WebRequest> request;
        bool error;
    };
    for (const Case& c : std::vector<Case>{
             {"200", WebRequest::Get(server.Url("/text")), false},
             {"404", WebRequest::Get(server.Url("/status/404")), true},
             {"refused", WebRequest::Get("http://127.0.0.1:" + std::to_string(refusing.Port()) + "/"), true},
             {"not a picture", WebRequest::GetTexture(server.Url("/files/garbage.jpg")), true}}) {
        auto done = Finished(c.request);
        EXPECT_EQ(WebRequestExtensions::IsAnyError(*done), c.error) << c.name << " " << done->Error();
    }
}

TEST_F(DownloadsTest, HelperHandsTheBodyOrNoneExactlyOnce) {
    // The optional inside the vector keeps two cases apart: a callback without a body adds an
    // empty entry, no callback adds nothing.
    std::vector<std::optional<std::string>> texts;
    host->StartCoroutine(
        DownloadHelper::DownloadText(server.Url("/text"), [&](auto text) { texts.push_back(text); }));
    ASSERT_TRUE(FramesUntil([&] { return !texts.empty(); }));
    EXPECT_EQ(texts, (std::vector<std::optional<std::string>>{"hello, grid"}));

    LogCapture log;
    std::vector<std::optional<std::vector<std::uint8_t>>> bodies;
    host->StartCoroutine(DownloadHelper::DownloadBytes(server.Url("/status/404"),
                                                       [&](auto bytes) { bodies.push_back(bytes); }));
    ASSERT_TRUE(FramesUntil([&] { return !bodies.empty(); }));
    // A few more frames give a wrongly repeated callback the chance to appear before the count is
    // checked.
    world.Frames(3);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_FALSE(bodies[0].has_value());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(DownloadsTest, HelperFetchesEndAtTheTransportsDefaultTimeOut) {
    LogCapture log;
    // The helper takes no time limit of its own, so the transport's default has to end a request
    // that would otherwise last a minute.
    transport.DefaultTimeout(0.3);
    std::vector<std::optional<std::string>> texts;
    host->StartCoroutine(DownloadHelper::DownloadText(server.Url("/slow?ms=60000"),
                                                      [&](auto text) { texts.push_back(text); }));
    ASSERT_TRUE(FramesUntil([&] { return !texts.empty(); }));
    EXPECT_EQ(texts, (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(DownloadsTest, DownloaderTimesOutCancelsAndKeepsAHistory) {
    auto* downloader = world.Add<Downloader>("Downloader");
    // The history is static and may hold entries from earlier tests.
    Downloader::history.clear();

    std::vector<Downloader::Result> results;
    host->StartCoroutine(downloader->Download(
        server.Url("/slow?ms=60000"), [&](const Downloader::Result& r) { results.push_back(r); }, {}, {},
        5.0f));
    // StartCoroutine runs up to the first wait straight away, so the download is listed before any
    // frame has passed.
    EXPECT_EQ(Downloader::current.size(), 1u);
    // Five seconds are 20 frames of the player's clock. The limit of 40 leaves room, yet fails if
    // the time-out followed real time, which hardly moves here.
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }, 40));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].TimedOut);
    // The outcomes exclude each other: a time-out is not reported as an error or a cancellation as
    // well.
    EXPECT_FALSE(results[0].Success || results[0].Error || results[0].Cancelled);
    EXPECT_EQ(results[0].Message, "Timed out after 5 seconds");
    ASSERT_EQ(Downloader::history.size(), 1u);
    EXPECT_EQ(Downloader::history[0]->result, "Timed out");
    // A finished download leaves the current list and stays in the history only.
    EXPECT_TRUE(Downloader::current.empty());

    results.clear();
    host->StartCoroutine(downloader->Download(
        server.Url("/text"), [&](const Downloader::Result& r) { results.push_back(r); }, {},
        [] { return true; }));
    ASSERT_EQ(results.size(), 1u); // cancelled in its first step
    EXPECT_TRUE(results[0].Cancelled);
    EXPECT_EQ(results[0].Message, "Cancelled");

    results.clear();
    std::vector<float> progress;
    host->StartCoroutine(downloader->Download(
        server.Url("/text"), [&](const Downloader::Result& r) { results.push_back(r); },
        [&](float p) { progress.push_back(p); }));
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    EXPECT_TRUE(results[0].Success);
    EXPECT_EQ(results[0].Text(), "hello, grid");
    // Progress ends at exactly 1, even for a body this small.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(Downloader::history.back()->result, "Success");
    auto lines = Downloader::PageLines();
    EXPECT_EQ(lines.front(), "CURRENT");
    // The page starts with the running downloads and ends with the newest history entry.
    EXPECT_NE(lines.back().find("Result:\"Success\""), std::string::npos);
}

TEST(DownloaderResult, TextIsAsciiWithQuestionMarks) {
    LogCapture log;
    Downloader::Result result;
    result.Bytes = std::vector<std::uint8_t>{'a', 0xC3, 0xA4, 'b'}; // "aäb" in UTF-8
    // The conversion works byte by byte, so a letter of two bytes turns into two question marks.
    EXPECT_EQ(result.Text(), "a??b");
    Downloader::Result empty;
    EXPECT_FALSE(empty.Text().has_value());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(DownloadsTest, OneGlobalDownloadAtATime) {
    std::vector<std::pair<bool, std::string>> calls;
    auto action = [&](bool ok, std::shared_ptr<WebRequest> request, const std::any& context) {
        // On success the request is passed along and its text is noted. On failure it is null, and
        // the context given at the start is noted instead.
        calls.push_back({ok, request ? request->Text() : std::any_cast<std::string>(context)});
    };
    // The context must be a std::string and not a bare literal, or the any_cast in the callback
    // would throw. A time-out of 0 does not end the download at once.
    Toolbox::Download::BeginDownload(server.Url("/text"), 0, std::string("first"), action);
    EXPECT_TRUE(Toolbox::Download::isDownloading());
    Toolbox::Download::BeginDownload(server.Url("/bytes"), 0, std::string("second"), action); // ignored
    // A Ref turns false when its object is destroyed, so it can be tested further down where a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> surrogate(
        engine::GameObject::FindInScenes("[Toolbox.Download.Surrogate]"));
    ASSERT_TRUE(surrogate);
    ASSERT_TRUE(FramesUntil([&] { return !calls.empty(); }));
    // One more frame lets the removal of the host object take effect.
    world.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::pair<bool, std::string>>{{true, "hello, grid"}}));
    EXPECT_FALSE(Toolbox::Download::isDownloading());
    EXPECT_FALSE(surrogate); // its host went with it

    calls.clear();
    Toolbox::Download::BeginDownload(server.Url("/slow?ms=60000"), 1, std::string("late"), action);
    // One second is four frames, so ten are enough for the time-out but far too few for the
    // server's slow answer.
    ASSERT_TRUE(FramesUntil([&] { return !calls.empty(); }, 10)); // 1 s of the player's clock
    EXPECT_EQ(calls, (std::vector<std::pair<bool, std::string>>{{false, "late"}}));
    EXPECT_FALSE(Toolbox::Download::isDownloading());
}

} // namespace
