/*
 * Runs an HTTPS server whose key and self-signed certificate are made in memory at construction.
 * Building Impl creates the credentials and hands them to the server; the constructor then adds
 * the routes, binds and waits until the accept thread runs. A test can take the certificate as PEM
 * to trust it, or ask whether the server answers at all.
 */
#include "TlsLoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <thread>

namespace testnet {

namespace {

struct Credentials {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;

    // Subject and issuer are the same name, which makes the certificate self-signed. Signing comes
    // last because the signature covers all the fields set before it.
    Credentials() {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from a minute ago, so a small clock step does not make it not yet valid, until an
        // hour from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        // Right for the address, so only the missing trust can fail it.
        X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate, altName, -1);
        // X509_add_ext stored a copy, so this one is still ours to free.
        X509_EXTENSION_free(altName);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~Credentials() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

} // namespace

struct TlsLoopbackServer::Impl {
    // Must stay above server, which is built from these pointers and is destroyed before them.
    Credentials credentials;
    httplib::SSLServer server{credentials.certificate, credentials.key};
    std::thread thread;
};

TlsLoopbackServer::TlsLoopbackServer() : impl_(std::make_unique<Impl>()) {
    impl_->server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello, grid", "text/plain");
    });
    impl_->server.Get("/redirect", [](const httplib::Request& req, httplib::Response& res) {
        res.set_redirect(req.get_param_value("to"), 302);
    });
    // One request a connection: a kept-alive connection would hold the server's stop for seconds.
    impl_->server.set_keep_alive_max_count(1);
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    Impl* impl = impl_.get();
    impl_->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    while (!impl_->server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TlsLoopbackServer::~TlsLoopbackServer() {
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string TlsLoopbackServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::string TlsLoopbackServer::CertificatePem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, impl_->credentials.certificate);
    char* data = nullptr;
    // data points into the BIO's own buffer, so the text is copied out before the BIO is freed.
    long size = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

// Tells a refused certificate apart from a server that is down. A failed connection gives an empty
// result, so that is tested before the status and body.
bool TlsLoopbackServer::AnswersWithoutVerification() const {
    httplib::SSLClient client("127.0.0.1", port_);
    client.enable_server_certificate_verification(false);
    auto result = client.Get("/text");
    return result && result->status == 200 && result->body == "hello, grid";
}

} // namespace testnet
