/*
 * Owns the installed store service and checks the form of package ids.
 */
#include "platform/store/StoreService.h"

namespace platform {

namespace {
// The function-local static is built on first use, so it is ready however early Install is called.
std::unique_ptr<StoreService>& Installed() {
    static std::unique_ptr<StoreService> service;
    return service;
}
} // namespace

StoreService* StoreService::Instance() {
    return Installed().get();
}

bool StoreService::IsPackageId(const std::string& id) {
    if (id.empty() || id.size() > 255) return false;
    int parts = 0;
    // True while the next character must begin a part. "a.b1" ends with two parts; "a..b" fails at
    // the second dot, and "a." ends with `start` still true.
    bool start = true;
    for (char c : id) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (c == '.') {
            if (start) return false;
            start = true;
            continue;
        }
        if (start) {
            if (!letter) return false;
            start = false;
            ++parts;
        } else if (!letter && !digit && c != '_') {
            return false;
        }
    }
    return !start && parts >= 2;
}

void StoreService::Install(std::unique_ptr<StoreService> service) {
    Installed() = std::move(service);
}

} // namespace platform
