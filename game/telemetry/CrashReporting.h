#pragma once
// The game's entry to the crash reporter: it sets the forwarding level before the first scene, the
// reporter's user id at start, and forwards breadcrumbs, custom keys and handled exceptions to
// FrbsCrashlytics.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

class CrashReporting : public BaseSceneComponent {
public:
    // What the debug page's crash test raises.
    class NullReferenceException : public std::runtime_error {
    public:
        NullReferenceException()
            : std::runtime_error("Object reference not set to an instance of an object") {}
    };

    // The component registered when it woke, or null.
    static CrashReporting* Instance() { return instance.Get(); }

    // The start-up hook before the first scene: warnings and worse become breadcrumbs.
    static void BeforeSceneLoad();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LogMessage(const std::string& message);
    void SetCustomKey(const std::string& key, const std::string& value);
    void ReportException(const std::exception& ex, const std::optional<std::string>& message = {});

    // The whole path of an unhandled error: sets "Now", leaves a breadcrumb and throws; the engine's
    // barrier logs it and the log hook forwards it.
    void Debug_CauseNullRefException();

private:
    engine::Routine StartCR();
    static inline engine::Ref<CrashReporting> instance;
};
