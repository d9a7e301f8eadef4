#pragma once
// A web server on 127.0.0.1 (ephemeral port) for the transport tests, on its own threads:
//   /text            "hello, grid" as text/plain
//   /bytes           the bytes 0..255
//   /files/<name>    a file given to Serve()
//   /slow?ms=N       answers "late" after N ms (cut short when the server stops)
//   /big?bytes=N     N bytes with a Content-Length
//   /stream?bytes=N  N bytes, chunked (no length known up front)
//   /trickle         1 KiB every 20 ms for a long while
//   /redirect/N      N redirects, then /text
//   /status/N        an empty answer with status N
//   /echo            method, X-Test header and body back, with an X-Reply header
// Anything else answers 404.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testnet {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    void Serve(const std::string& name, std::vector<std::uint8_t> bytes, const std::string& contentType);
    std::string Url(const std::string& path) const;
    int Port() const { return port_; }
    // Requests to /text so far.
    int TextHits() const { return textHits_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    std::atomic<int> textHits_{0};
};

// A port on 127.0.0.1 that is bound but never listens: connecting is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace testnet
