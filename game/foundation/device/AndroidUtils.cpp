#include "foundation/device/AndroidUtils.h"

std::optional<std::string> AndroidUtils::GetExpansionFilePath() {
    return GetExpansionFilePath("removed", "");
}

std::optional<std::string> AndroidUtils::GetExpansionFilePath(const std::string& storageState,
                                                              const std::string& storageDirectory) {
    if (storageState != MediaMounted) return std::nullopt;
    return storageDirectory + "/Android/obb";
}
