/*
 * Runs one GET at a time in a coroutine on a temporary host object that survives scene loads. The
 * shared request pointer doubles as the busy flag: DownloadRoutine sets it and clears it before
 * calling the action, so the action can begin the next download itself.
 */
#include "foundation/config/Download.h"

#include "foundation/config/WebRequestExtensions.h"
#include "foundation/helpers/Surrogate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Toolbox {

void Download::BeginDownload(std::string url, float timeout, std::any context, Action action) {
    // An ignored call drops its action uncalled, so a caller that depends on the answer has to
    // check isDownloading first.
    if (isDownloading()) return;
    engine::GameObject* hostObject = engine::GameObject::Create("[Toolbox.Download.Surrogate]");
    engine::GameObject::DontDestroyOnLoad(hostObject);
    auto* host = hostObject->AddComponent<Surrogate>();
    host->StartCoroutine(
        DownloadRoutine(std::move(url), timeout, std::move(context), std::move(action), hostObject));
}

engine::Routine Download::WaitForDownloadToFinish() {
    while (isDownloading())
        co_await engine::NextFrame();
}

engine::Routine Download::DownloadRoutine(std::string url, float timeout, std::any context, Action action,
                                          engine::GameObject* hostObject) {
    request = engine::WebRequest::Get(url);
    request->SendWebRequest();
    const double began = engine::Time::RealtimeSinceStartup();
    bool timedOut = false;
    while (!request->IsDone()) {
        // With a timeout of 5, the wait ends in the first frame after more than 5 real seconds,
        // whatever the game's time scale.
        if (timeout > 0 && engine::Time::RealtimeSinceStartup() - began > timeout) {
            request->Dispose();
            request.reset();
            timedOut = true;
            break;
        }
        co_await engine::NextFrame();
    }
    // Destruction waits for the end of the frame; asking first keeps the host from outliving a throwing
    // action.
    engine::Object::Destroy(hostObject);
    if (timedOut) {
        // The request was disposed at the time-out, so the action gets null and must not read it.
        if (action) action(false, nullptr, context);
    } else {
        // The receiver owns the request from here on.
        std::shared_ptr<engine::WebRequest> finished = std::move(request);
        request.reset();
        if (action) action(!WebRequestExtensions::IsAnyError(*finished), finished, context);
    }
}

} // namespace Toolbox
