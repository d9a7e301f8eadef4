#pragma once
// Where the support desk's files live: the event-log reports it uploads (a PUT of an HTML page) and the
// attachment files a support agent leaves for one player (a GET of a small JSON file). Addresses are
// built by the store from checked pieces; a transfer is polled once a frame until it is done.
//
// LocalSupportStores keeps both in the data folder ("support/outbox/" and "support/attachments/"), or
// speaks HTTPS when a base address is set; ScriptedSupportStores records the uploads and serves what a
// test gave it.
#include "platform/records/ServiceSlot.h"

#include <memory>
#include <string>

namespace platform {

class SupportTransfer {
public:
    virtual ~SupportTransfer() = default;
    virtual bool IsDone() const = 0;
    virtual bool Ok() const = 0;
    // The body of a finished GET; the reason of a failure.
    virtual std::string Body() const = 0;
    virtual std::string Error() const = 0;
};

class SupportStores {
public:
    virtual ~SupportStores() = default;

    // The address a report of this file name is uploaded to. `fileName` is letters, digits, "_", "-"
    // and ".".
    virtual std::string ReportAddress(const std::string& fileName) const = 0;
    virtual std::shared_ptr<SupportTransfer> PutReport(const std::string& address,
                                                       const std::string& body) = 0;
    // The address of an attachment file: its folder and file name, already percent-encoded.
    virtual std::string AttachmentAddress(const std::string& folder, const std::string& fileName) const = 0;
    virtual std::shared_ptr<SupportTransfer> GetAttachment(const std::string& address) = 0;

    static SupportStores* Instance() { return ServiceSlot<SupportStores>::Get(); }
    static void Install(std::unique_ptr<SupportStores> stores) {
        ServiceSlot<SupportStores>::Set(std::move(stores));
    }
};

// A transfer that is over when it is made.
class FinishedTransfer : public SupportTransfer {
public:
    FinishedTransfer(bool ok, std::string bodyOrError) : ok_(ok), text_(std::move(bodyOrError)) {}
    bool IsDone() const override { return true; }
    bool Ok() const override { return ok_; }
    std::string Body() const override { return ok_ ? text_ : std::string(); }
    std::string Error() const override { return ok_ ? std::string() : text_; }

private:
    bool ok_;
    std::string text_;
};

} // namespace platform
