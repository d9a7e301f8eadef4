#pragma once
// Support attachments: a support agent grants a player something (coins, tokens, no adverts, a jump to
// a chapter) by leaving a small JSON file in the attachment store and sending its link in the support
// conversation. While a support screen is open, a link of the form scheme://host/hsxa/<file id> is
// checked, its file fetched once, checked to be meant for this installation and not used before, and
// handed to the game through OnAttachmentEvent.
//
// A grant is applied exactly once, even across a kill: the file id is kept with its JSON as pending
// until the game has paid it (the payment and the "used" mark land in one flush); a grant still pending
// at start is applied again then.
#include "devtools/DevLogger.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HSX;

class HSXAttachment : public engine::Component {
public:
    static constexpr const char* PrefsKey = "Common.HSXAttachment.SaveData";
    static constexpr const char* MetadataKey = "HSXAttachment Install id";
    static constexpr std::size_t MaxPieceLength = 64;

    struct Settings {
        std::string extension = ".json";
    };
    // A grant fetched and not yet fully applied. `paid`: its currency and no-ads parts have landed and
    // only its chapter jumps are left.
    struct Pending {
        std::string fileId;
        std::string json;
        bool paid = false;
        template <class V> void Fields(V& v) {
            v("fileId", fileId);
            v("json", json);
            v("paid", paid);
        }
    };
    struct SaveData {
        // This installation's id: the UTC time in ticks at which the record was made.
        std::string installId;
        // Ids of the files already applied.
        std::vector<std::string> fileIds;
        std::vector<Pending> pending;
        template <class V> void Fields(V& v) {
            v("installId", installId);
            v("fileIds", fileIds);
            v("pending", pending);
        }
        // The stored record, or a new one (saved at once) when there is none or it can't be read.
        static SaveData LoadOrCreate();
        // Writes the record; flushes the store when asked.
        void Save(bool flush) const;
    };
    // Why a link was refused, in the player's terms.
    enum class Refusal { None, AlreadyUsed, BadLink, Unreachable };
    struct OnAttachmentEventParameters {
        bool success = false;
        std::string json;                // the attachment's content on success
        std::string message;             // the reason on failure (for the log)
        std::string fileId;              // on success: the id to mark once the grant has landed
        Refusal refusal = Refusal::None; // on failure: what the player is told
    };
    // The folder and file id a link names.
    struct Link {
        std::string folder;
        std::string fileId;
    };

    // Raised once per handled link, success or failure.
    static inline engine::Event<const OnAttachmentEventParameters&> OnAttachmentEvent;

    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"HSXAttachment"};
    static HSXAttachment* Instance() { return instance; }

    Settings settings;
    SaveData saveData;

    void Awake() override;
    void OnDestroy() override;

    // The link's folder and file id, or the failure message.
    static std::optional<Link> ParseLink(const std::string& link, std::string& failure);
    // 1 to 64 letters, digits, "_" or "-".
    static bool IsValidPiece(std::string_view piece);
    static std::string PercentEncode(std::string_view text);
    bool IsKnown(const std::string& fileId) const;
    // The file's install id must be this installation's; a file naming none fails like a mismatch.
    std::optional<std::string> CheckFile(const std::string& body) const;

    engine::Routine HandleLink(std::string link);
    // The grant's currency and no-ads parts have landed; only its jumps are left (written, not flushed).
    void MarkPaid(const std::string& fileId);
    // The grant is done: its id moves to the used ones (written, not flushed).
    void MarkUsed(const std::string& fileId);

private:
    void Fail(std::string message, Refusal refusal);

    static inline HSXAttachment* instance = nullptr;
};
