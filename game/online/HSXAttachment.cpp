/*
 * Turns a support link into a stored grant and tells the game about it. The path runs from the
 * deep-link handler into HandleLink, which parses the link, refuses known file ids, downloads the
 * file, checks its install id, stores it as pending and only then raises the event. The listener
 * answers through MarkPaid and MarkUsed, which move the entry on. They all share saveData, the
 * in-memory copy of the stored record, so each change has to be followed by a Save.
 */
#include "online/HSXAttachment.h"

#include "foundation/helpers/JsonHelper.h"
#include "online/HSX.h"

#include "platform/supportdesk/SupportStores.h"

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// A replaced record loses its used file ids, but it also gets a new install id, so files made for
// the old id then fail CheckFile and can't be granted again. Without a store the new record lives
// in memory only.
HSXAttachment::SaveData HSXAttachment::SaveData::LoadOrCreate() {
    engine::KeyValueStore* store = engine::KeyValueStore::Instance();
    std::string text = store ? store->GetString(PrefsKey) : std::string();
    if (!text.empty())
        if (auto record = Toolbox::JsonHelper::DeserializeJson<SaveData>(text)) return *record;
    SaveData record;
    record.installId = std::to_string(engine::DateTime::UtcNow().Ticks());
    record.Save(true);
    return record;
}

void HSXAttachment::SaveData::Save(bool flush) const {
    engine::KeyValueStore* store = engine::KeyValueStore::Instance();
    if (!store) return;
    auto text = Toolbox::JsonHelper::SerializeObject(*this);
    // When serialising fails, the text stored earlier stays in place instead of being overwritten
    // with nothing.
    if (!text || text->empty()) return;
    store->SetString(PrefsKey, *text);
    if (flush) store->Flush();
}

void HSXAttachment::Awake() {
    instance = this;
    // Loaded before the subscriptions below, because both handlers depend on the record.
    saveData = SaveData::LoadOrCreate();
    engine::Application::deepLinkActivated.Subscribe(this, [this](const std::string& link) {
        if (HSX* desk = HSX::Instance(); desk && desk->IsSessionActive()) StartCoroutine(HandleLink(link));
    });
    HSX::OnCustomMetadataEvent.Subscribe(this, [](HSX::Metadata& meta) {
        HSXAttachment* self = Instance();
        meta.emplace_back(MetadataKey, self ? self->saveData.installId : std::string("null"));
    });
}

void HSXAttachment::OnDestroy() {
    // If a newer component has already registered itself, its registration is left alone.
    if (instance == this) instance = nullptr;
}

bool HSXAttachment::IsValidPiece(std::string_view piece) {
    if (piece.empty() || piece.size() > MaxPieceLength) return false;
    // Spelled-out ASCII ranges keep the test independent of the locale. Dots, slashes and percent
    // signs fail, so a piece can't step to another path in the address.
    return std::all_of(piece.begin(), piece.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::string HSXAttachment::PercentEncode(std::string_view text) {
    return engine::WebRequest::EscapeURL(text);
}

std::optional<HSXAttachment::Link> HSXAttachment::ParseLink(const std::string& link, std::string& failure) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : link) {
        if (c == '/' || c == ':') {
            if (!piece.empty()) pieces.push_back(std::exchange(piece, {}));
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    if (pieces.size() != 4) {
        failure = "Unable to extract 4 tokens from \"" + link + "\"";
        return std::nullopt;
    }
    if (pieces[2] != "hsxa") {
        failure = "Token 3 is not \"hsxa\"";
        return std::nullopt;
    }
    // The pieces go into the file's address: only plain names pass.
    if (!IsValidPiece(pieces[0]) || !IsValidPiece(pieces[3])) {
        failure = "The folder or file id of \"" + link + "\" is not 1 to 64 letters, digits, \"_\" or \"-\"";
        return std::nullopt;
    }
    return Link{pieces[0], pieces[3]};
}

// Pending ids count as well as used ones, so opening a link again before its grant is paid doesn't
// fetch and grant it twice.
bool HSXAttachment::IsKnown(const std::string& fileId) const {
    if (std::find(saveData.fileIds.begin(), saveData.fileIds.end(), fileId) != saveData.fileIds.end())
        return true;
    return std::any_of(saveData.pending.begin(), saveData.pending.end(),
                       [&](const Pending& p) { return p.fileId == fileId; });
}

std::optional<std::string> HSXAttachment::CheckFile(const std::string& body) const {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests along with valid JSON that is not an object.
    nlohmann::json file = nlohmann::json::parse(body, nullptr, false);
    if (file.is_discarded() || !file.is_object()) return std::string("Unable to deserialise json");
    std::string fileInstallId;
    if (auto info = file.find("hsxAttachmentInfo"); info != file.end() && info->is_object())
        if (auto id = info->find("installId"); id != info->end() && id->is_string()) fileInstallId = *id;
    // A file naming no installation is not meant for every installation.
    if (fileInstallId.empty() || fileInstallId != saveData.installId)
        return "Local install id (" + saveData.installId + ") does not match file install id (" +
               fileInstallId + ")";
    return std::nullopt;
}

void HSXAttachment::Fail(std::string message, Refusal refusal) {
    engine::Debug::LogWarning("[HSXAttachment] " + message);
    // The warning is logged even when nobody listens; the event is built only for a listener.
    if (OnAttachmentEvent.Empty()) return;
    OnAttachmentEventParameters p;
    p.message = std::move(message);
    p.refusal = refusal;
    OnAttachmentEvent.Raise(p);
}

// The link is taken by value because the coroutine outlives the deep-link event that supplied the
// string.
engine::Routine HSXAttachment::HandleLink(std::string link) {
    std::string failure;
    std::optional<Link> parsed = ParseLink(link, failure);
    if (!parsed) {
        Fail(failure, Refusal::BadLink);
        co_return;
    }
    if (IsKnown(parsed->fileId)) {
        Fail("File id \"" + parsed->fileId + "\" already used", Refusal::AlreadyUsed);
        co_return;
    }
    platform::SupportStores* stores = platform::SupportStores::Instance();
    if (!stores) {
        Fail("No attachment store", Refusal::Unreachable);
        co_return;
    }
    // With the default extension, file id "f1" asks for "f1.json".
    const std::string address = stores->AttachmentAddress(PercentEncode(parsed->folder),
                                                          PercentEncode(parsed->fileId + settings.extension));
    std::shared_ptr<platform::SupportTransfer> transfer = stores->GetAttachment(address);
    // The lambda holds its own shared pointer, so the transfer stays alive for as long as the wait
    // polls it.
    engine::WaitUntil done([transfer] { return transfer->IsDone(); });
    co_await done;
    if (!transfer->Ok()) {
        Fail("Unable to download from \"" + address + "\" due to error \"" + transfer->Error() + "\"",
             Refusal::Unreachable);
        co_return;
    }
    const std::string body = transfer->Body();
    if (auto mismatch = CheckFile(body)) {
        Fail(*mismatch, Refusal::BadLink);
        co_return;
    }
    // Another link for the same file may have landed while this one downloaded.
    if (IsKnown(parsed->fileId)) {
        Fail("File id \"" + parsed->fileId + "\" already used", Refusal::AlreadyUsed);
        co_return;
    }
    // Stored and flushed before the event is raised: a kill during the payment still leaves the
    // JSON to apply at the next start, and a listener that marks the id at once finds its entry.
    saveData.pending.push_back({parsed->fileId, body, false});
    saveData.Save(true);
    OnAttachmentEventParameters p;
    p.success = true;
    p.json = body;
    p.fileId = parsed->fileId;
    OnAttachmentEvent.Raise(p);
}

// Sets the flag on the matching pending entry and keeps its JSON, which the remaining jumps still
// need. An unknown id changes no entry.
void HSXAttachment::MarkPaid(const std::string& fileId) {
    for (Pending& p : saveData.pending)
        if (p.fileId == fileId) p.paid = true;
    saveData.Save(false);
}

// Dropping the pending entry and adding the used id go into the same write, so the stored record
// never lacks both. Calling it again for the same id adds no duplicate.
void HSXAttachment::MarkUsed(const std::string& fileId) {
    auto& pending = saveData.pending;
    pending.erase(
        std::remove_if(pending.begin(), pending.end(), [&](const Pending& p) { return p.fileId == fileId; }),
        pending.end());
    if (std::find(saveData.fileIds.begin(), saveData.fileIds.end(), fileId) == saveData.fileIds.end())
        saveData.fileIds.push_back(fileId);
    saveData.Save(false);
}
