#pragma once
// Social sign-in and the cloud copy of progress, in their least form until the online feature lands:
// nobody is ever signed in, so a progress change only counts that the cloud copy would be due a merge,
// the state stays None and the connect and disconnect events are never raised.
#include "engine/core/Event.h"

class FacebookConnect {
public:
    enum class State { None = 0, Connect = 1, Connecting = 2, Connected = 3, Disconnecting = 4 };
    static State state() { return currentState; }
    // Moved only by the sign-in flow, which comes with the online feature (and by tests).
    static inline State currentState = State::None;
    static inline engine::Event<bool> onConnectAttemptDone;
    static inline engine::Event<> onDisconnectDone;

    // Marks the signed-in player's cloud record for a merge and a later upload.
    static void ProgressUpdated() { ++progressUpdates; }
    // How often progress was flagged this run.
    static inline int progressUpdates = 0;
};
