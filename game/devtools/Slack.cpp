#include "devtools/Slack.h"

#include "foundation/helpers/Routines.h"

namespace {

Slack::Sender& InstalledSender() {
    static Slack::Sender sender;
    return sender;
}

} // namespace

void Slack::InstallSender(Sender sender) {
    InstalledSender() = std::move(sender);
}

void Slack::Post(const std::string& url, const std::string& json, Completion completion) {
    if (InstalledSender()) {
        InstalledSender()(url, json, std::move(completion));
        return;
    }
    Toolbox::Surrogate* host = Toolbox::Routines::surrogate();
    if (!host) {
        if (completion) completion(engine::WebRequestResult::ConnectionError, "Nothing runs the post");
        return;
    }
    host->StartCoroutine(PostCR(url, json, std::move(completion)));
}

engine::Routine Slack::PostCR(std::string url, std::string json, Completion completion) {
    co_await engine::NextFrame();
    auto request = engine::WebRequest::Post(std::move(url), std::move(json), "application/json");
    request->Timeout(30);
    co_await request->SendWebRequest();
    if (completion) completion(request->Result(), request->Error());
}
