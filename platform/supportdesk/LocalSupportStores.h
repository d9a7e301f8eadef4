#pragma once
// The support files on the desktop: reports are written to "support/outbox/<file name>" and attachments
// read from "support/attachments/<folder>/<file>" in the data folder (a tester drops a grant there and
// opens its link with --link). With an https base address set, that side goes over HTTPS instead (a PUT
// of the report, a GET of the attachment); none is set by default.
#include "platform/supportdesk/SupportStores.h"

#include <filesystem>

namespace platform {

class LocalSupportStores : public SupportStores {
public:
    struct Bases {
        std::string reports;     // "https://..." or empty
        std::string attachments; // "https://..." or empty
    };
    // "support" in the data folder.
    static std::filesystem::path DefaultFolder();
    explicit LocalSupportStores(std::filesystem::path folder = DefaultFolder(), Bases bases = {});

    std::string ReportAddress(const std::string& fileName) const override;
    std::shared_ptr<SupportTransfer> PutReport(const std::string& address, const std::string& body) override;
    std::string AttachmentAddress(const std::string& folder, const std::string& fileName) const override;
    std::shared_ptr<SupportTransfer> GetAttachment(const std::string& address) override;

    static constexpr const char* FileScheme = "file://";

private:
    std::filesystem::path folder_;
    Bases bases_;
};

} // namespace platform
