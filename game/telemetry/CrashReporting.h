#pragma once
// The game's entry to the crash reporter: breadcrumbs, custom keys and handled exceptions go through
// here to FrbsCrashlytics.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <exception>
#include <optional>
#include <string>

class CrashReporting : public engine::Component {
public:
    // The component registered when it woke, or null.
    static CrashReporting* Instance() { return instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    void LogMessage(const std::string& message);
    void SetCustomKey(const std::string& key, const std::string& value);
    void ReportException(const std::exception& ex, const std::optional<std::string>& message = {});

private:
    static inline engine::Ref<CrashReporting> instance;
};
