/*
 * Stores support reports and fetches attachments, over https when a base address is set and in the
 * local folder otherwise. A caller first asks for an address, then passes it to PutReport or
 * GetAttachment, which choose the route from the address itself. Both routes answer with a
 * SupportTransfer: a web one has just been sent and is polled with IsDone, while a local one has
 * finished its work before it is returned.
 */
#include "platform/supportdesk/LocalSupportStores.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/net/WebRequest.h"

#include <utility>

namespace platform {

namespace {

// Applies to attachments from either route.
constexpr std::size_t MaxAttachmentBytes = 64 * 1024;

bool IsHttps(const std::string& address) {
    return address.rfind("https://", 0) == 0;
}

// A web request seen as a transfer.
class WebTransfer : public SupportTransfer {
public:
    // Sends at once, so the request must be fully set up before it is wrapped.
    explicit WebTransfer(std::shared_ptr<engine::WebRequest> request) : request_(std::move(request)) {
        request_->SendWebRequest();
    }
    bool IsDone() const override { return request_->IsDone(); }
    bool Ok() const override { return request_->Result() == engine::WebRequestResult::Success; }
    // Empty unless the request succeeded, so the text of an error page isn't taken for the
    // content.
    std::string Body() const override { return Ok() ? request_->Text() : std::string(); }
    std::string Error() const override { return request_->Error(); }

private:
    std::shared_ptr<engine::WebRequest> request_;
};

// The local file an address names inside `folder`, or none.
std::optional<std::filesystem::path> LocalFile(const std::filesystem::path& folder,
                                               const std::string& address) {
    // Has to match how ReportAddress and AttachmentAddress build local addresses. The closing
    // slash matters: without it, a sibling folder "outbox2" would match "outbox". An address
    // ending in "/outbox/a.json" leaves "a.json" for Confine, and none from there becomes a failed
    // transfer in the callers.
    const std::string prefix = LocalSupportStores::FileScheme + folder.string() + "/";
    if (address.rfind(prefix, 0) != 0) return std::nullopt;
    return engine::Files::Confine(folder, address.substr(prefix.size()));
}

} // namespace

std::filesystem::path LocalSupportStores::DefaultFolder() {
    return engine::Folders::PersistentDataPath() / "support";
}

LocalSupportStores::LocalSupportStores(std::filesystem::path folder, Bases bases)
    : folder_(std::move(folder)), bases_(std::move(bases)) {
    // An empty base is the ordinary local setup and gets no warning. A base that isn't https is
    // cleared, so the address methods need only test for empty.
    if (!bases_.reports.empty() && !IsHttps(bases_.reports)) {
        engine::Debug::LogWarning("[LocalSupportStores] The report address is not https; reports stay local");
        bases_.reports.clear();
    }
    if (!bases_.attachments.empty() && !IsHttps(bases_.attachments)) {
        engine::Debug::LogWarning(
            "[LocalSupportStores] The attachment address is not https; files are local");
        bases_.attachments.clear();
    }
}

std::string LocalSupportStores::ReportAddress(const std::string& fileName) const {
    // The slash is added here, so a base that ends in one would give two.
    if (!bases_.reports.empty()) return bases_.reports + "/prod/helpshift-file-storage/" + fileName;
    return FileScheme + (folder_ / "outbox").string() + "/" + fileName;
}

std::shared_ptr<SupportTransfer> LocalSupportStores::PutReport(const std::string& address,
                                                               const std::string& body) {
    if (IsHttps(address)) return std::make_shared<WebTransfer>(engine::WebRequest::Put(address, body));
    auto file = LocalFile(folder_ / "outbox", address);
    if (!file) return std::make_shared<FinishedTransfer>(false, "not an outbox address");
    std::error_code error;
    // The error code only keeps this from throwing; a folder that couldn't be made shows up as a
    // failed write below.
    std::filesystem::create_directories(file->parent_path(), error);
    if (!engine::Files::WriteText(*file, body))
        return std::make_shared<FinishedTransfer>(false, "could not write " + file->filename().string());
    return std::make_shared<FinishedTransfer>(true, std::string());
}

std::string LocalSupportStores::AttachmentAddress(const std::string& folder,
                                                  const std::string& fileName) const {
    if (!bases_.attachments.empty()) return bases_.attachments + "/" + folder + "/" + fileName;
    return FileScheme + (folder_ / "attachments").string() + "/" + folder + "/" + fileName;
}

std::shared_ptr<SupportTransfer> LocalSupportStores::GetAttachment(const std::string& address) {
    if (IsHttps(address)) {
        auto request = engine::WebRequest::Get(address);
        // Set before WebTransfer is made, because its constructor sends the request.
        request->MaxBodyBytes(MaxAttachmentBytes);
        return std::make_shared<WebTransfer>(std::move(request));
    }
    auto file = LocalFile(folder_ / "attachments", address);
    if (!file) return std::make_shared<FinishedTransfer>(false, "not an attachment address");
    // Tested apart from the read so a missing file and an unreadable one give different errors.
    if (!engine::Files::Exists(*file)) return std::make_shared<FinishedTransfer>(false, "no such file");
    auto text = engine::Files::ReadText(*file, MaxAttachmentBytes);
    if (!text) return std::make_shared<FinishedTransfer>(false, "the file can't be read");
    return std::make_shared<FinishedTransfer>(true, std::move(*text));
}

} // namespace platform
