#pragma once
// Support attachments: small JSON files that support staff send through a link to grant currency,
// remove adverts or move a player forward. The link handling lands with the support feature; the event
// is how the game hears of one.
#include "devtools/DevLogger.h"
#include "engine/core/Event.h"

#include <string>

class HSXAttachment {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"HSXAttachment"};
    struct OnAttachmentEventParameters {
        bool success = false;
        std::string json;    // the attachment's content on success
        std::string message; // the reason on failure
    };

    // Raised once per attachment link handled.
    static inline engine::Event<const OnAttachmentEventParameters&> OnAttachmentEvent;
};
