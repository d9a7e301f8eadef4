/*
 * Drives web requests through a transport, polled by hand or by a player, against servers on the
 * loopback address and files in a temporary folder, and checks how each ends. A request is built,
 * configured, then sent; sending hands it to the current transport, and its state moves on as
 * frames are stepped. The fixture owns one plain server and one transport and records the slowest
 * frame, so several tests can also show that no frame waited on the network. A derived fixture
 * adds a streaming-assets folder on disk, and a small component awaits requests from a coroutine
 * while a player steps the frames.
 */
#include "LoopbackServer.h"
#include "TestImages.h"
#include "TlsLoopbackServer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/io/Folders.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

using engine::WebRequest;
using engine::WebRequestResult;
using engine::WebTransport;

namespace {

// Requests are sent without naming a transport: they go to the current one, which is this
// fixture's member unless a test constructs another.
class WebRequestTest : public ::testing::Test {
protected:
    // Declared before the transport so the transport (and its transfers) ends first.
    testnet::LoopbackServer server;
    WebTransport transport;
    // Seconds, the worst frame so far. Frame only ever raises it, so a check at the end of a test
    // covers each Frame call before it.
    double slowestFrame = 0;

    // Frames, with a short pause between them as the game's loop would have, until `done` holds. The
    // loopback server answers in milliseconds; the patience is for a loaded machine, and a transfer
    // that never ends still fails the test.
    template <class Done, class Step> static bool FramesUntil(Done done, Step step) {
        // The steady clock can't jump when the system time is set. The condition is tested before
        // the deadline, so one that already holds returns true without a step.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames until every request is done: one Poll per frame. False when they don't all finish.
    bool RunUntilDone(const std::vector<std::shared_ptr<WebRequest>>& requests) {
        return FramesUntil(
            [&] {
                // An empty list counts as done, so it returns true without running a frame.
                return std::all_of(requests.begin(), requests.end(), [](auto& r) { return r->IsDone(); });
            },
            [&] { Frame(); });
    }
    bool RunUntilDone(const std::shared_ptr<WebRequest>& r) { return RunUntilDone(std::vector{r}); }
    // A frame's time is its wall-clock time less what this thread spent ready to run while the
    // machine gave the processor to someone else: waiting on a socket or spinning still counts, a
    // busy machine pausing us does not.
    void Frame() {
        auto start = std::chrono::steady_clock::now();
        const double queuedBefore = QueuedSeconds();
        transport.Poll();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A Poll that took 130 ms on the clock while the thread was queued for 120 ms of them
        // counts as a 10 ms frame. Without the subtraction a loaded machine could fail the bound
        // in ExpectNoFrameBlocked.
        slowestFrame = std::max(slowestFrame, wall - (QueuedSeconds() - queuedBefore));
    }
    // How long this thread has waited for a processor, from the scheduler's own books (0 where the
    // kernel keeps none, which leaves the plain wall-clock time).
    static double QueuedSeconds() {
        // The first two fields are the nanoseconds this thread has run and the nanoseconds it has
        // waited on a run queue. A file that can't be opened fails the extraction just as a
        // malformed one does; both readings in Frame are then 0 and nothing is subtracted.
        std::ifstream in("/proc/thread-self/schedstat");
        unsigned long long running = 0, queued = 0;
        if (!(in >> running >> queued)) return 0;
        return static_cast<double>(queued) / 1e9;
    }
    // A transport that waited on the network would stall a frame for a whole slow answer (200 ms to
    // 3 s here). The per-frame cost itself is the benchmark's business; this bound only leaves room
    // for a sanitizer build.
    void ExpectNoFrameBlocked() { EXPECT_LT(slowestFrame, 0.1) << "a frame waited on the network"; }
};

// One row of the results table. The loop calls setup before the request is sent, and check only
// after the result and status have been compared.
struct Case {
    const char* name;
    std::string url;
    std::function<void(WebRequest&, WebTransport&)> setup;
    bool texture;
    WebRequestResult result;
    // 0 where no HTTP answer arrived. A failed request can still carry a status: 302 when the
    // redirect limit stops it, 200 when the body is what was wrong.
    long status;
    std::function<void(const WebRequest&)> check;
};

} // namespace

TEST_F(WebRequestTest, ResultsAgainstTheLoopbackServer) {
    engine::Debug::SetConsoleLevel(engine::LogType::Error);
    server.Serve("pic.png", testnet::SmallPng(), "image/png");
    server.Serve("pic.jpg", testnet::FlatJpeg(8, 8), "image/jpeg");
    // Ten bytes that aren't a picture, under a picture's content type. The transfer itself
    // succeeds with 200, so the failure has to come from decoding the body.
    server.Serve("garbage.jpg", {'<', 'h', 't', 'm', 'l', '>', 0, 1, 2, 3}, "image/jpeg");
    // A local of the whole test, because the refused row needs the port to go on refusing until
    // the requests have run.
    testnet::RefusingPort refusing;
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/text";
    auto none = [](WebRequest&, WebTransport&) {};
    auto ok = [](const WebRequest& r) { EXPECT_TRUE(r.Error().empty()) << r.Error(); };

    // Some checks capture ok by reference, so it has to be declared before the table and outlive
    // the loops that call them.
    const std::vector<Case> cases = {
        {"200 text", server.Url("/text"), none, false, WebRequestResult::Success, 200,
         [&](const WebRequest& r) {
             ok(r);
             EXPECT_EQ(r.Text(), "hello, grid");
             // The name is looked up in lower case. An absent header becomes an empty string and
             // fails the comparison, where reading an empty optional would be undefined.
             EXPECT_EQ(r.GetResponseHeader("content-type").value_or(""), "text/plain");
             EXPECT_FLOAT_EQ(r.Progress(), 1.0f);
         }},
        {"200 bytes", server.Url("/bytes"), none, false, WebRequestResult::Success, 200,
         [&](const WebRequest& r) {
             ok(r);
             // Guards the indexing below. An ASSERT inside a lambda returns from the lambda alone,
             // so the remaining rows are still checked.
             ASSERT_EQ(r.Bytes().size(), 256u);
             EXPECT_EQ(r.Bytes()[0], 0);
             EXPECT_EQ(r.Bytes()[255], 255);
         }},
        {"404", server.Url("/nowhere"), none, false, WebRequestResult::ProtocolError, 404,
         [](const WebRequest& r) { EXPECT_EQ(r.Error(), "HTTP/1.1 404 Not Found"); }},
        {"500 keeps its body", server.Url("/status/500"), none, false, WebRequestResult::ProtocolError, 500,
         [](const WebRequest& r) { EXPECT_EQ(r.Text(), "status body"); }},
        {"refused port", refusedUrl, none, false, WebRequestResult::ConnectionError, 0,
         [](const WebRequest& r) { EXPECT_FALSE(r.Error().empty()); }},
        {"slow answer past its time-out", server.Url("/slow?ms=3000"),
         [](WebRequest& r, WebTransport&) { r.Timeout(0.2); }, false, WebRequestResult::ConnectionError, 0,
         [](const WebRequest& r) { EXPECT_EQ(r.Error(), "Request timeout"); }},
        {"slow answer past the transport's default time-out", server.Url("/slow?ms=3000"),
         [](WebRequest&, WebTransport& t) { t.DefaultTimeout(0.3); }, false,
         WebRequestResult::ConnectionError, 0,
         [](const WebRequest& r) { EXPECT_EQ(r.Error(), "Request timeout"); }},
        {"body past the default cap", server.Url("/big?bytes=" + std::to_string(9 * 1024 * 1024)), none,
         false, WebRequestResult::DataProcessingError, 200,
         [](const WebRequest& r) {
             // The default cap is 8 * 1024 * 1024 = 8388608 bytes and the row asks for 9437184.
             // The message has to name the cap that was hit, and what was kept may not exceed it.
             EXPECT_NE(r.Error().find("8388608"), std::string::npos) << r.Error();
             EXPECT_LE(r.Bytes().size(), WebRequest::DefaultMaxBodyBytes);
         }},
        {"streamed body past its cap", server.Url("/stream?bytes=300000"),
         [](WebRequest& r, WebTransport&) { r.MaxBodyBytes(100000); }, false,
         WebRequestResult::DataProcessingError, 200,
         [](const WebRequest& r) { EXPECT_LE(r.Bytes().size(), 100000u); }},
        {"body exactly at its cap", server.Url("/stream?bytes=100000"),
         [](WebRequest& r, WebTransport&) { r.MaxBodyBytes(100000); }, false, WebRequestResult::Success, 200,
         [](const WebRequest& r) { EXPECT_EQ(r.Bytes().size(), 100000u); }},
        {"png into a texture", server.Url("/files/pic.png"), none, true, WebRequestResult::Success, 200,
         [&](const WebRequest& r) {
             ok(r);
             auto t = engine::DownloadHandlerTexture::GetContent(r);
             ASSERT_TRUE(t);
             EXPECT_EQ(t->Width(), 3);
             EXPECT_EQ(t->Height(), 2);
             EXPECT_EQ(t->GetPixel(1, 0), 0x00FF00FFu);
         }},
        {"jpeg into a texture", server.Url("/files/pic.jpg"), none, true, WebRequestResult::Success, 200,
         [](const WebRequest& r) {
             // The same decoded picture, reached through the request itself instead of
             // DownloadHandlerTexture.
             auto t = r.GetTextureContent();
             ASSERT_TRUE(t);
             EXPECT_EQ(t->Width(), 8);
         }},
        {"not an image", server.Url("/files/garbage.jpg"), none, true, WebRequestResult::DataProcessingError,
         200,
         [](const WebRequest& r) {
             // A failed decode leaves a null texture and an explanation in Error, though the
             // status is still 200.
             EXPECT_FALSE(r.GetTextureContent());
             EXPECT_FALSE(r.Error().empty());
         }},
        {"missing picture", server.Url("/files/none.png"), none, true, WebRequestResult::ProtocolError, 404,
         [](const WebRequest& r) { EXPECT_FALSE(r.GetTextureContent()); }},
        {"redirects within the limit", server.Url("/redirect/3"), none, false, WebRequestResult::Success, 200,
         [](const WebRequest& r) { EXPECT_EQ(r.Text(), "hello, grid"); }},
        {"redirects past the limit", server.Url("/redirect/3"),
         [](WebRequest& r, WebTransport&) { r.RedirectLimit(2); }, false, WebRequestResult::ConnectionError,
         302, [](const WebRequest& r) { EXPECT_FALSE(r.Error().empty()); }},
        {"non-web scheme", "ftp://127.0.0.1/file", none, false, WebRequestResult::ConnectionError, 0,
         [](const WebRequest&) {}},
    };

    // Parallel to cases: the request at index i belongs to row i, which the checking loop relies
    // on.
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const auto& c : cases) {
        auto r = c.texture ? WebRequest::GetTexture(c.url) : WebRequest::Get(c.url);
        // Has to come before the send, so that time-out, body cap and redirect limit are in place
        // when the transport takes the request over.
        c.setup(*r, transport);
        requests.push_back(r->SendWebRequest());
        // No frame has run yet, so the row that sets 0.3 s shows that a request takes the default
        // over when it is sent. Later rows must not inherit that short limit.
        transport.DefaultTimeout(WebTransport::DefaultTimeoutSeconds); // a row's default is its own
        // Holds for the ftp row too, which no server here could answer: even a request that fails
        // early reports it in a later frame, so callers see one order of events.
        EXPECT_FALSE(r->IsDone()) << c.name << ": finished inside the frame that sent it";
    }
    // All at once: the transport carries every one of them side by side.
    ASSERT_TRUE(RunUntilDone(requests));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Puts the row's name on failures raised inside its check as well, where the line number
        // alone wouldn't tell which row failed.
        SCOPED_TRACE(cases[i].name);
        const WebRequest& r = *requests[i];
        EXPECT_EQ(r.Result(), cases[i].result) << engine::ToString(r.Result()) << " " << r.Error();
        EXPECT_EQ(r.ResponseCode(), cases[i].status);
        cases[i].check(r);
    }
    // Failed and timed-out requests must leave the transport just as successful ones do.
    EXPECT_EQ(transport.InFlight(), 0u);
    ExpectNoFrameBlocked();
}

TEST_F(WebRequestTest, PostAndPutSendHeadersAndBody) {
    auto post = WebRequest::Post(server.Url("/echo"), R"({"n":1})", "application/json");
    post->SetRequestHeader("X-Test", "abc");
    // No content type is passed here, and the echoed reply shows application/octet-stream being
    // sent in its place.
    auto put = WebRequest::Put(server.Url("/echo"), std::string(5000, 'p'));
    put->SetRequestHeader("X-Test", "first");
    put->SetRequestHeader("x-test", "second"); // the same header, replaced
    // The console is silenced just for the refusal the next call provokes.
    engine::Debug::SetConsoleEnabled(false);
    // The CR LF would end the header's line and turn the rest of the value into a header of its
    // own.
    put->SetRequestHeader("X-Evil", "a\r\nX-Forged: 1"); // refused
    engine::Debug::SetConsoleEnabled(true);
    ASSERT_TRUE(RunUntilDone({post->SendWebRequest(), put->SendWebRequest()}));

    EXPECT_EQ(post->Result(), WebRequestResult::Success) << post->Error();
    // The echo reply is the method, the X-Test value, the content type and the body, parted by
    // newlines, so one comparison covers everything that was sent.
    EXPECT_EQ(post->Text(), "POST\nabc\napplication/json\n{\"n\":1}");
    EXPECT_EQ(post->GetResponseHeader("x-reply").value_or(""), "yes");
    EXPECT_EQ(put->Text(), "PUT\nsecond\napplication/octet-stream\n" + std::string(5000, 'p'));
    // Header names are compared without regard to case. Had x-test been stored beside X-Test, or
    // X-Evil been kept, the count would be above 2.
    EXPECT_EQ(put->RequestHeaders().size(), 2u);
    ExpectNoFrameBlocked();
}

TEST_F(WebRequestTest, AbortMidTransferEndsAtOnceAndDisposeFrees) {
    auto r = WebRequest::Get(server.Url("/trickle"))->SendWebRequest();
    // The return value is dropped because the next line checks the byte count again, and so
    // catches a run that ended by losing patience.
    FramesUntil([&] { return r->DownloadedBytes() >= 2048; }, [&] { Frame(); });
    ASSERT_GE(r->DownloadedBytes(), 2048u);
    // Without this the test could pass on a finished transfer and say nothing about aborting a
    // running one.
    ASSERT_FALSE(r->IsDone());
    EXPECT_FLOAT_EQ(r->Progress(), 0.0f); // chunked: the size isn't known

    r->Abort();
    // No frame runs between Abort and these checks: the result, the error text and the transport's
    // count must all be settled when Abort returns.
    EXPECT_TRUE(r->IsDone());
    EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(r->Error(), "Request aborted");
    EXPECT_EQ(transport.InFlight(), 0u);
    // Further polls must not let anything left of the transfer overwrite the aborted result.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);

    r->Dispose();
    EXPECT_TRUE(r->IsDisposed());
    // Dispose gives up the body but leaves the outcome readable.
    EXPECT_TRUE(r->Bytes().empty());
    EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);
    ExpectNoFrameBlocked();
}

TEST_F(WebRequestTest, ARequestNobodyHoldsStillCompletes) {
    // The returned pointer dies at the end of the statement, so from here on the transport has to
    // keep the request alive by itself.
    WebRequest::Get(server.Url("/text"))->SendWebRequest();
    EXPECT_EQ(transport.InFlight(), 1u);
    FramesUntil([&] { return transport.InFlight() == 0; }, [&] { Frame(); });
    EXPECT_EQ(transport.InFlight(), 0u);
    // An empty transport alone would also fit a request that was dropped; the server's count shows
    // that it arrived, once.
    EXPECT_EQ(server.TextHits(), 1);
}

TEST_F(WebRequestTest, EndingTheTransportAbortsWhatIsInFlight) {
    std::shared_ptr<WebRequest> r;
    {
        WebTransport inner; // current while it lives
        // Goes to inner, not to the fixture's transport. The answer takes 3 s, so the request is
        // still under way when the scope closes.
        r = WebRequest::Get(server.Url("/slow?ms=3000"))->SendWebRequest();
        inner.Poll();
    }
    // The request outlives its transport, whose destructor has to leave it finished and readable.
    EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);
    // Transports nest: ending the inner one makes the outer one current again.
    EXPECT_EQ(WebTransport::Instance(), &transport);
}

// ---- Files of the streaming-assets folder ----

namespace {

// Adds an assets folder on disk to the server and transport. The assets path is global state, so
// it is pointed at root for one test and put back afterwards.
class StreamingAssetsTest : public WebRequestTest {
protected:
    std::filesystem::path root;

    void SetUp() override {
        // Process id and test name together keep tests that run at the same time in different
        // processes out of each other's folders.
        root = std::filesystem::temp_directory_path() /
               ("pictogrid-net-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, which would
        // otherwise make create_symlink throw because the link exists.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "StreamingAssets" / "PuzzleImages");
        Write(root / "StreamingAssets" / "PuzzleImages" / "005.jpg", testnet::FlatJpeg(12, 10));
        Write(root / "StreamingAssets" / "VCSRevision.txt", {'r', '4', '2'});
        Write(root / "secret.txt", {'n', 'o'});
        // The link's own path lies inside the streaming folder while its target lies outside, so
        // looking at the path text alone wouldn't reveal it.
        std::filesystem::create_symlink(root / "secret.txt", root / "StreamingAssets" / "link.txt");
        previousAssets = engine::Folders::AssetsPath();
        engine::Folders::SetAssetsPath(root);
    }
    void TearDown() override {
        // Restored before the folder is deleted, so the setting doesn't name a folder that is
        // gone.
        engine::Folders::SetAssetsPath(previousAssets);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path previousAssets;

    // The folder must exist, since a stream doesn't create one. The temporary stream is closed at
    // the end of the statement, so the file is complete on return.
    static void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
};

} // namespace

TEST_F(StreamingAssetsTest, FilesAreReadOnTheNextFrameWithTheSameResults) {
    engine::Debug::SetConsoleLevel(engine::LogType::Error);
    const std::string folder = (root / "StreamingAssets").string();
    struct FileCase {
        std::string url;
        bool texture;
        WebRequestResult result;
    };
    const std::vector<FileCase> cases = {
        {folder + "/PuzzleImages/005.jpg", true, WebRequestResult::Success},
        {"file://" + folder + "/PuzzleImages/005.jpg", true, WebRequestResult::Success},
        {folder + "/VCSRevision.txt", false, WebRequestResult::Success},
        {folder + "/PuzzleImages/006.jpg", true, WebRequestResult::ConnectionError},
        {folder + "/VCSRevision.txt", true, WebRequestResult::DataProcessingError},
        {folder + "/../secret.txt", false, WebRequestResult::ConnectionError},
        {folder + "/link.txt", false, WebRequestResult::ConnectionError},
        {folder + "/PuzzleImages", false, WebRequestResult::ConnectionError},
    };
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const auto& c : cases) {
        auto r = c.texture ? WebRequest::GetTexture(c.url) : WebRequest::Get(c.url);
        requests.push_back(r->SendWebRequest());
        EXPECT_FALSE(r->IsDone());
    }
    // One frame has to be enough for every file, unlike the server's answers, which may take many.
    Frame();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        const WebRequest& r = *requests[i];
        ASSERT_TRUE(r.IsDone());
        EXPECT_EQ(r.Result(), cases[i].result) << r.Error();
        // Bytes are missing exactly when the file wasn't read. The text file asked for as a
        // picture fails with DataProcessingError but still holds its three bytes.
        EXPECT_EQ(r.Bytes().empty(), cases[i].result == WebRequestResult::ConnectionError);
    }
    // Indices 0 and 2 refer to the rows above, so reordering the table means changing them.
    auto picture = requests[0]->GetTextureContent();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 12);
    EXPECT_EQ(picture->Height(), 10);
    EXPECT_EQ(requests[2]->Text(), "r42");
}

// ---- Inside the game's frame ----

namespace {

struct Loader : engine::Component {
    std::vector<std::string> log;

    // The url is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first suspension.
    engine::Routine LoadCR(std::string url, bool texture) {
        auto request = texture ? WebRequest::GetTexture(url) : WebRequest::Get(url);
        co_await request->SendWebRequest();
        // An entry looks like Success@1: the result, then the number of the frame in which the
        // coroutine resumed.
        log.push_back(std::string(engine::ToString(request->Result())) + "@" +
                      std::to_string(engine::Time::FrameCount()));
    }
};

} // namespace

TEST_F(StreamingAssetsTest, ARoutineAwaitsRequestsThatThePlayerDrives) {
    server.Serve("pic.png", testnet::SmallPng(), "image/png");
    {
        engine::Player player;
        auto* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
        const std::string picture = (root / "StreamingAssets" / "PuzzleImages" / "005.jpg").string();
        loader->StartCoroutine(loader->LoadCR(picture, true));
        loader->StartCoroutine(loader->LoadCR(server.Url("/files/pic.png"), true));
        // Each coroutine has already run up to its co_await, so the requests are sent and the
        // transport has hooked itself to the player before any step.
        EXPECT_EQ(transport.AttachedPlayer(), &player);
        EXPECT_TRUE(loader->log.empty());

        player.Step(1.0 / 60.0); // the file is read in the first frame's early update
        ASSERT_EQ(loader->log.size(), 1u);
        EXPECT_EQ(loader->log[0], "Success@1");
        // Nothing here calls Poll: the transport advances only because the player steps it.
        FramesUntil([&] { return loader->log.size() >= 2; }, [&] { player.Step(1.0 / 60.0); });
        ASSERT_EQ(loader->log.size(), 2u);
        // A prefix test, because the frame in which the server's answer arrives varies.
        EXPECT_EQ(loader->log[1].rfind("Success@", 0), 0u) << loader->log[1];
    }
    // The player's gone, and so is the transport's hook.
    EXPECT_EQ(transport.AttachedPlayer(), nullptr);
}

TEST_F(WebRequestTest, AServerWithAnUntrustedCertificateIsRefused) {
    testnet::TlsLoopbackServer tls;
    // Shows that the server does answer when verification is off, so the refusal below can't be
    // mistaken for a server that isn't running.
    ASSERT_TRUE(tls.AnswersWithoutVerification());
    auto r = WebRequest::Get(tls.Url("/text"))->SendWebRequest();
    ASSERT_TRUE(RunUntilDone(r));
    EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(r->Bytes().empty());
    EXPECT_NE(r->Error().find("certificate"), std::string::npos) << r->Error();
}

// A secure address may lead on only to secure ones: a redirect from https to plain http is refused
// before anything is fetched from the plain address, one to https is followed.
TEST_F(WebRequestTest, ASecureAddressRedirectsOnlyToSecureOnes) {
    engine::Debug::SetConsoleLevel(engine::LogType::Error);
    testnet::TlsLoopbackServer tls;
    // Without this both requests would fail on the certificate, and the redirect rule wouldn't be
    // reached.
    transport.TrustedCertificates(tls.CertificatePem());
    auto toSecure = WebRequest::Get(tls.Url("/redirect?to=" + tls.Url("/text")));
    toSecure->RedirectLimit(3);
    auto secure = toSecure->SendWebRequest();
    auto toPlain = WebRequest::Get(tls.Url("/redirect?to=" + server.Url("/text")));
    // One redirect is well within three, so a failure here can't come from the limit.
    toPlain->RedirectLimit(3);
    auto plain = toPlain->SendWebRequest();
    ASSERT_TRUE(RunUntilDone({secure, plain}));
    EXPECT_EQ(secure->Result(), WebRequestResult::Success) << secure->Error();
    EXPECT_EQ(secure->Text(), "hello, grid");
    EXPECT_NE(plain->Result(), WebRequestResult::Success);
    EXPECT_NE(plain->Text(), "hello, grid");
}
