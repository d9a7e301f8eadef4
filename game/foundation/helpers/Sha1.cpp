#include "foundation/helpers/Sha1.h"

#include <openssl/evp.h>

namespace Toolbox {

// libcrypto is in the process already (libcurl's TLS): its digest, not one of our own.
std::array<std::uint8_t, 20> Sha1::Digest(std::string_view bytes) {
    std::array<std::uint8_t, 20> digest{};
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr) ||
        length != digest.size())
        digest.fill(0);
    return digest;
}

std::string Sha1::HexUpper(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : Digest(bytes)) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

} // namespace Toolbox
