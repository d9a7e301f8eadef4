#pragma once
// One download at a time, on a host object of its own that goes when the download ends.
// A second BeginDownload while one runs is ignored.
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace Toolbox {

class Download {
public:
    // (success, the request or null after a time-out, the caller's context)
    using Action = std::function<void(bool, std::shared_ptr<engine::WebRequest>, const std::any&)>;

    static bool isDownloading() { return static_cast<bool>(request); }
    // 0..1 of the running download; 0 when there is none.
    static float progress() { return request ? request->DownloadProgress() : 0.0f; }

    // A time-out of 0 or less waits as long as the transfer takes (the engine's own time-out still holds).
    static void BeginDownload(std::string url, float timeout, std::any context, Action action);
    // Ends in the first step in which no download runs.
    static engine::Routine WaitForDownloadToFinish();

private:
    static engine::Routine DownloadRoutine(std::string url, float timeout, std::any context, Action action,
                                           engine::GameObject* hostObject);
    static inline std::shared_ptr<engine::WebRequest> request;
};

} // namespace Toolbox
