#pragma once
// The desktop game's store: it keeps a line per opened page in "store.jsonl" in the data folder and
// opens https pages in the system browser (only in a windowed run; see engine::Application::OpenURL).
// "market://" pages are only recorded; any other address is refused with a log line. The label's other
// apps count as installed when "InstalledApps.json" in the data folder lists their package ids
// ({"installed": ["net.pictogrid.wordgrove"]}); a launch is logged and recorded in "store.jsonl".
#include "platform/store/StoreService.h"

#include <filesystem>

namespace platform {

class LocalStoreService : public StoreService {
public:
    // The file in the data folder the pages are appended to.
    static std::filesystem::path DefaultFile();

    static std::filesystem::path DefaultInstalledFile();

    explicit LocalStoreService(std::filesystem::path file = DefaultFile(),
                               std::filesystem::path installedFile = DefaultInstalledFile());

    bool OpenStorePage(const std::string& address) override;
    bool IsInstalled(const std::string& packageId) override;
    bool Launch(const std::string& packageId) override;

private:
    void Append(const std::string& line);
    std::filesystem::path file_;
    std::filesystem::path installedFile_;
};

} // namespace platform
