#include "platform/crosspromo/ContentStore.h"

namespace platform {

namespace {
std::unique_ptr<ContentStore>& Installed() {
    static std::unique_ptr<ContentStore> store;
    return store;
}
} // namespace

bool ContentStore::IsPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string ContentStore::Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

ContentStore* ContentStore::Instance() {
    return Installed().get();
}

void ContentStore::Install(std::unique_ptr<ContentStore> store) {
    Installed() = std::move(store);
}

} // namespace platform
