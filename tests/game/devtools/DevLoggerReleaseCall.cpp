// A call site as a build for players compiles it: the developer log's call and its argument vanish.
#undef PICTOGRID_DEVELOPMENT_BUILD
#define PICTOGRID_DEVELOPMENT_BUILD 0
#include "devtools/DevLogger.h"

#include <string>

int DevLogReleaseCallEvaluations(const DevLogger& logger) {
    int evaluations = 0;
    auto text = [&] {
        ++evaluations;
        return std::string("built");
    };
    DEV_LOG(logger, text());
    DEV_LOG_ERROR(logger, text());
    (void)logger; // only the vanished calls used them
    (void)text;
    return evaluations;
}
