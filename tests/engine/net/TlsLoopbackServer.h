#pragma once
// An HTTPS server on 127.0.0.1 with a certificate made on the spot and signed by itself, which no
// trust store knows: GET /text answers "hello, grid".
#include <memory>
#include <string>

namespace testnet {

class TlsLoopbackServer {
public:
    TlsLoopbackServer();
    ~TlsLoopbackServer();
    std::string Url(const std::string& path) const;
    int Port() const { return port_; }
    // Whether the server answers at all, asked by a client that skips the certificate check.
    bool AnswersWithoutVerification() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

} // namespace testnet
