/*
 * Runs an HTTP server on its own threads inside the test process, and keeps a port that refuses
 * connections. The constructor registers the routes, binds, widens the listen queue and starts the
 * accept thread, returning only once the server runs. Handlers run on pool threads and share the
 * served files and the stopping flag under one mutex. The destructor raises that flag first, so
 * sleeping handlers wake and the accept thread can be joined.
 */
#include "LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace testnet {

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    // Guarded by mutex, since a test may add files while pool threads look them up.
    std::map<std::string, std::pair<std::string, std::string>> files; // name -> body, type

    // Sleeps up to ms, or less when the server stops. False once stopping.
    bool Nap(int ms) {
        std::unique_lock lock(mutex);
        // The predicate covers spurious wakes and a stop raised before the wait began: in both
        // cases the flag decides, not the wake itself.
        wake.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping; });
        return !stopping;
    }
};

namespace {

// A missing parameter counts as 0; text that is not a number makes std::stoul throw.
std::size_t SizeParam(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? std::stoul(req.get_param_value(name)) : 0;
}

// The server library listens with a backlog of 5, so the sixth of many simultaneous connects waits
// a second for the SYN to be retried. Listening again on the same socket widens the queue.
void WidenBacklog(int port) {
    // The library keeps its socket to itself, so it is looked for among the process's open
    // descriptors, which Linux lists here by number.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        int fd = 0;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int listening = 0;
        socklen_t flagLength = sizeof listening;
        // Only an IPv4 socket on this port that is already listening passes. Files and pipes fail
        // at getsockname, and a client connection that merely uses the port fails SO_ACCEPTCONN.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port &&
            ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagLength) == 0 && listening)
            ::listen(fd, 256);
    }
}

} // namespace

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    auto& s = impl_->server;
    // Handlers capture this raw pointer; it stays valid because the destructor joins the server
    // thread before impl_ is freed.
    Impl* impl = impl_.get();
    // Enough workers for a benchmark's twenty slow answers at once.
    s.new_task_queue = [] { return new httplib::ThreadPool(40); };

    s.Get("/text", [this](const httplib::Request&, httplib::Response& res) {
        ++textHits_;
        res.set_content("hello, grid", "text/plain");
    });
    s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
        std::string body(256, '\0');
        for (int i = 0; i < 256; ++i)
            body[i] = static_cast<char>(i);
        res.set_content(body, "application/octet-stream");
    });
    s.Get(R"(/files/(.+))", [impl](const httplib::Request& req, httplib::Response& res) {
        // Held until the body is copied into the response, so Serve cannot replace the entry
        // halfway.
        std::lock_guard lock(impl->mutex);
        auto it = impl->files.find(req.matches[1]);
        if (it == impl->files.end()) {
            res.status = 404;
            return;
        }
        res.set_content(it->second.first, it->second.second.c_str());
    });
    s.Get("/slow", [impl](const httplib::Request& req, httplib::Response& res) {
        // Nap's result is ignored: when the server stops, the answer still goes out, only sooner.
        impl->Nap(static_cast<int>(SizeParam(req, "ms")));
        res.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(SizeParam(req, "bytes"), 'x'), "application/octet-stream");
    });
    s.Get("/stream", [](const httplib::Request& req, httplib::Response& res) {
        // The provider is called again and again after this handler has returned, so the remaining
        // count lives on the heap, shared with the lambda. For bytes=100000 it sends 65536, then
        // 34464, and the third call ends the stream.
        auto left = std::make_shared<std::size_t>(SizeParam(req, "bytes"));
        res.set_chunked_content_provider("application/octet-stream",
                                         [left](std::size_t, httplib::DataSink& sink) {
                                             if (*left == 0) {
                                                 sink.done();
                                                 return true;
                                             }
                                             const std::size_t n = std::min<std::size_t>(*left, 64 * 1024);
                                             std::string chunk(n, 'y');
                                             *left -= n;
                                             return sink.write(chunk.data(), chunk.size());
                                         });
    });
    s.Get("/trickle", [impl](const httplib::Request&, httplib::Response& res) {
        auto sent = std::make_shared<int>(0);
        res.set_chunked_content_provider("application/octet-stream",
                                         [impl, sent](std::size_t, httplib::DataSink& sink) {
                                             // At most 500 chunks with 20 ms before each, so about
                                             // ten seconds in all, unless a stop cuts a nap short
                                             // and ends the body early.
                                             if (++*sent > 500 || !impl->Nap(20)) {
                                                 sink.done();
                                                 return true;
                                             }
                                             std::string chunk(1024, 'z');
                                             return sink.write(chunk.data(), chunk.size());
                                         });
    });
    s.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const int n = std::stoi(req.matches[1]);
        // /redirect/2 leads to /redirect/1, then /redirect/0, then /text.
        res.set_redirect(n <= 0 ? "/text" : "/redirect/" + std::to_string(n - 1));
    });
    s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("status body", "text/plain");
    });
    // One field per line, and an absent header leaves its line empty, so the fields keep their
    // positions.
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("X-Reply", "yes");
        res.set_content(req.method + "\n" + req.get_header_value("X-Test") + "\n" +
                            req.get_header_value("Content-Type") + "\n" + req.body,
                        "text/plain");
    };
    s.Get("/echo", echo);
    s.Post("/echo", echo);
    s.Put("/echo", echo);

    // Binding comes first because it yields the port, and WidenBacklog finds only a socket that
    // already listens.
    port_ = s.bind_to_any_port("127.0.0.1");
    WidenBacklog(port_);
    impl_->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    // A stop before the accept loop runs would be lost and the loop would never end.
    while (!impl_->server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the lock so that a handler between testing the flag and going to sleep cannot
        // miss the wake-up.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

// May be called while the server runs; a name served before gets the new body and type.
void LoopbackServer::Serve(const std::string& name, std::vector<std::uint8_t> bytes,
                           const std::string& contentType) {
    std::lock_guard lock(impl_->mutex);
    impl_->files[name] = {std::string(bytes.begin(), bytes.end()), contentType};
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Port 0 lets the kernel pick a free port, which getsockname reads back. The socket stays open for
// the object's life so that no one else is given the port. If socket or bind fails, port_ stays 0.
RefusingPort::RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
}

RefusingPort::~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace testnet
