#pragma once
// The desktop game's store: it keeps a line per opened page in "store.jsonl" in the data folder and
// opens https pages in the system browser (only in a windowed run; see engine::Application::OpenURL).
// "market://" pages are only recorded; any other address is refused with a log line.
#include "platform/store/StoreService.h"

#include <filesystem>

namespace platform {

class LocalStoreService : public StoreService {
public:
    // The file in the data folder the pages are appended to.
    static std::filesystem::path DefaultFile();

    explicit LocalStoreService(std::filesystem::path file = DefaultFile());

    bool OpenStorePage(const std::string& address) override;

private:
    std::filesystem::path file_;
};

} // namespace platform
