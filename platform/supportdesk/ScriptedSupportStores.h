#pragma once
// The support files for tests: every upload is recorded (address and body) and fails while
// `failPuts` is above 0 (counting down); attachments are served from `files` by address, or fail with
// `getError`.
#include "platform/supportdesk/SupportStores.h"

#include <map>
#include <vector>

namespace platform {

class ScriptedSupportStores : public SupportStores {
public:
    struct Put {
        std::string address;
        std::string body;
        bool ok;
    };
    std::string reportBase = "https://reports.test";
    std::string attachmentBase = "https://attachments.test";
    int failPuts = 0;
    std::vector<Put> puts;
    std::map<std::string, std::string> files;
    std::string getError = "404 Not Found";
    std::vector<std::string> gets;

    std::string ReportAddress(const std::string& fileName) const override {
        return reportBase + "/prod/helpshift-file-storage/" + fileName;
    }
    std::shared_ptr<SupportTransfer> PutReport(const std::string& address, const std::string& body) override {
        bool ok = failPuts <= 0;
        if (!ok) --failPuts;
        puts.push_back({address, body, ok});
        return std::make_shared<FinishedTransfer>(ok, ok ? std::string() : "scripted failure");
    }
    std::string AttachmentAddress(const std::string& folder, const std::string& fileName) const override {
        return attachmentBase + "/" + folder + "/" + fileName;
    }
    std::shared_ptr<SupportTransfer> GetAttachment(const std::string& address) override {
        gets.push_back(address);
        auto it = files.find(address);
        if (it == files.end()) return std::make_shared<FinishedTransfer>(false, getError);
        return std::make_shared<FinishedTransfer>(true, it->second);
    }
};

} // namespace platform
