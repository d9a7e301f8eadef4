/*
 * Draws the page anew on each call from running_ and request_, while the coroutine started by the
 * button changes both between frames. A finished request stays in request_, so its figures remain
 * on show until the next GET replaces it.
 */
#include "devtools/WebRequestControlPanel.h"

#include "devtools/CP.h"

#include "engine/gui/Gui.h"
#include "engine/net/WebRequest.h"

using engine::Gui;

void WebRequestControlPanel::Init() {
    scrollView_ = std::make_unique<ControlPanelScrollView>("");
}

void WebRequestControlPanel::Draw(const engine::Rect& /*rect*/) {
    if (!scrollView_) Init();
    url = Gui::TextField(url, CP::LO(1, 0.04f));
    // Greyed out during a request, so two runs of RequestCR don't share running_ and the log.
    Gui::Enabled(!url.empty() && !running_);
    if (Gui::Button("GET", CP::LO(1, 0.04f))) StartCoroutine(RequestCR());
    Gui::Enabled(true);
    Gui::BeginHorizontal();
    const auto half = CP::LO(0.49f, 0.04f);
    if (running_ && request_) {
        Gui::Label("downloadProgress: " + std::to_string(request_->DownloadProgress()), half);
    } else if (request_ && request_->Result() == engine::WebRequestResult::ConnectionError) {
        Gui::Label("ERROR", half);
        Gui::Label("responseCode: " + std::to_string(request_->ResponseCode()), half);
    } else if (request_) {
        // Every result but ConnectionError lands here, so a refusal by the server shows up through
        // its response code.
        Gui::Label("responseCode: " + std::to_string(request_->ResponseCode()), half);
        Gui::Label("downloadedBytes: " + std::to_string(request_->DownloadedBytes()), half);
    } else {
        Gui::Label("", half);
    }
    Gui::EndHorizontal();
    scrollView_->Draw();
}

engine::Routine WebRequestControlPanel::RequestCR() {
    running_ = true;
    scrollView_->Clear();
    request_ = engine::WebRequest::Get(url);
    // The coroutine's own shared pointer keeps the request alive across the wait, whatever
    // request_ holds by then.
    auto request = request_;
    co_await request->SendWebRequest();
    if (request->Result() == engine::WebRequestResult::ConnectionError)
        scrollView_->Log(request->Error(), ControlPanelScrollView::LogType::Error);
    else
        scrollView_->Log(request->Text(), ControlPanelScrollView::LogType::Log);
    running_ = false;
}
