#pragma once
// An HTTPS server on 127.0.0.1 with a certificate made on the spot and signed by itself, which no
// trust store knows: GET /text answers "hello, grid"; GET /redirect?to=URL answers 302 to URL.
#include <memory>
#include <string>

namespace testnet {

class TlsLoopbackServer {
public:
    TlsLoopbackServer();
    ~TlsLoopbackServer();
    std::string Url(const std::string& path) const;
    int Port() const { return port_; }
    // The server's certificate, as PEM text, for a client that is to trust it.
    std::string CertificatePem() const;
    // Whether the server answers at all, asked by a client that skips the certificate check.
    bool AnswersWithoutVerification() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

} // namespace testnet
