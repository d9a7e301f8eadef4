#pragma once
// Two utilities of the phone platform: where the expansion files live, and the low-spec tablet check.
#include <optional>
#include <string>

class AndroidUtils {
public:
    static constexpr const char* MediaMounted = "mounted";

    // None unless the external storage is mounted; the desktop has none.
    static std::optional<std::string> GetExpansionFilePath();
    // Directory + "/Android/obb" when the state is "mounted", else none.
    static std::optional<std::string> GetExpansionFilePath(const std::string& storageState,
                                                           const std::string& storageDirectory);
    static bool getLowSpecKindle() { return false; }
};
