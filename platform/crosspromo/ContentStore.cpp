/*
 * Checks file names, percent-encodes query text and owns the one installed content store.
 */
#include "platform/crosspromo/ContentStore.h"

#include "engine/net/WebRequest.h"

namespace platform {

namespace {
std::unique_ptr<ContentStore>& Installed() {
    static std::unique_ptr<ContentStore> store;
    return store;
}
} // namespace

bool ContentStore::IsPlainFileName(const std::string& name) {
    // Refusing a leading dot here and slashes below keeps a name inside the folder or base address
    // it is joined to: "wordgrove.png" passes, "../a.png" and "icons/a.png" don't.
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string ContentStore::Encode(const std::string& text) {
    return engine::WebRequest::EscapeURL(text);
}

ContentStore* ContentStore::Instance() {
    return Installed().get();
}

void ContentStore::Install(std::unique_ptr<ContentStore> store) {
    Installed() = std::move(store);
}

} // namespace platform
