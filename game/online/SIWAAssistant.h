#pragma once
// Sign in with Apple, as this platform has it: nobody is ever signed in, and a sign-in fails at once.
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

class SIWAAssistant : public Singleton<SIWAAssistant> {
public:
    // An automatic Apple sign-out (nothing raises it here).
    static inline engine::Event<> OnDidAutoLogoutEvent;

    static std::string UserId() { return {}; }
    static bool IsLoggingIn() { return false; }
    static bool IsLoggedIn() { return false; }

    // Reports false without waiting a frame.
    static engine::Routine Login(std::function<void(bool)> done) {
        if (done) done(false);
        co_return;
    }
    static void Logout() {}
};
