#pragma once
// The cloud sync routines, in their least form until the online feature lands: nobody is signed in, so
// no sync ever happens and its event is never raised; features still subscribe to it.
#include "engine/core/Event.h"

class FacebookConnectAssistant {
public:
    // Raised after the cloud copy of progress has been fetched and merged.
    static inline engine::Event<> OnDidSyncProgressEvent;
};
