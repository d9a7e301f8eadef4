#pragma once
// The switch for the ad SDKs' native logging. Its two operations do nothing (the flag is read and set
// directly): kept as the modules expect it.
namespace Common::Modules {

class NativeLog {
public:
    static inline bool IsLoggingEnabled = false;
    static void EnableLogging() {}
    static void DisableLogging() {}
};

} // namespace Common::Modules
