#include "platform/store/LocalStoreService.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/Folders.h"
#include "engine/json/Json.h"

#include <fstream>
#include <string_view>

namespace platform {

namespace {

struct StorePageLine {
    std::string page;
    bool opened = false;
    template <class V> void Fields(V& v) {
        v("page", page);
        v("opened", opened);
    }
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::filesystem::path LocalStoreService::DefaultFile() {
    return engine::Folders::PersistentDataPath() / "store.jsonl";
}

LocalStoreService::LocalStoreService(std::filesystem::path file) : file_(std::move(file)) {}

bool LocalStoreService::OpenStorePage(const std::string& address) {
    bool web = StartsWith(address, "https://");
    if (!web && !StartsWith(address, "market://")) {
        engine::Debug::LogWarning(
            "[LocalStoreService] Refused a store page that is neither https nor market: \"" + address + "\"");
        return false;
    }
    // OpenURL checks the address once more and opens the browser only in a windowed run.
    bool opened = web ? engine::Application::OpenURL(address) : true;
    StorePageLine line{address, opened};
    std::ofstream out(file_, std::ios::app);
    if (!out) {
        engine::Debug::LogError("[LocalStoreService] Could not write " + file_.string());
        return opened;
    }
    out << engine::Json::Write(line) << '\n';
    return opened;
}

} // namespace platform
