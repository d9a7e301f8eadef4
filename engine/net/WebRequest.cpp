/*
 * Keeps the state of one web request from creation to result. The factories build a shared request
 * and the setters accept changes until SendWebRequest sets sent_. From then on the transport fills
 * in the body and headers and reports the outcome through Finish, which moves result_ away from
 * InProgress. IsDone tests that one field, so polling and awaiting both rest on it. Abort and
 * Dispose take a request in flight back from the transport before they settle or free anything.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Debug.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/WebTransport.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() of the reverse search points one past the last non-space, so " a \r\n" ends up as
    // "a". Text of nothing but spaces is already empty here.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

} // namespace

const char* ToString(WebRequestResult result) {
    switch (result) {
    case WebRequestResult::InProgress:
        return "InProgress";
    case WebRequestResult::Success:
        return "Success";
    case WebRequestResult::ConnectionError:
        return "ConnectionError";
    case WebRequestResult::ProtocolError:
        return "ProtocolError";
    case WebRequestResult::DataProcessingError:
        return "DataProcessingError";
    }
    return "?";
}

// ---- Making one ----

WebRequest::WebRequest(Key, std::string url, std::string method)
    : url_(std::move(url)), method_(std::move(method)), handler_(std::make_unique<DownloadHandler>()) {}

WebRequest::~WebRequest() {
    // The transport holds us while in flight, so it has let go by now; this only frees a transfer
    // that never started.
    if (transport_) transport_->Cancel(*this);
}

// The private Key lets make_shared call the public constructor while outside code has to come
// through here. That gives the request a shared owner, which shared_from_this in SendWebRequest
// requires.
std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method) {
    return std::make_shared<WebRequest>(Key{}, std::move(url), std::move(method));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Create(std::move(url), "GET");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = Create(std::move(url), "POST");
    request->UploadData(std::move(body), std::move(contentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, std::string contentType) {
    auto request = Create(std::move(url), "PUT");
    request->UploadData(std::move(body), std::move(contentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto request = Create(std::move(url), "GET");
    request->SetDownloadHandler(std::make_unique<DownloadHandlerTexture>());
    return request;
}

// ---- Before sending ----

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (!Debug::Assert(!sent_, "[WebRequest] SetRequestHeader after SendWebRequest")) return;
    auto breaksLine = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    // A colon is refused in the name because the transport joins the pair as "name: value", and a
    // second colon would move the split.
    if (name.empty() || breaksLine(name) || breaksLine(value) || name.find(':') != std::string::npos) {
        Debug::LogError("[WebRequest] Refused a request header with a line break or a bad name");
        return;
    }
    // Setting a name again replaces the value in place and keeps the first spelling:
    // "content-type" after "Content-Type" leaves one entry.
    for (auto& [n, v] : requestHeaders_)
        if (SameText(n, name)) {
            v = value;
            return;
        }
    requestHeaders_.emplace_back(name, value);
}

void WebRequest::UploadData(std::string body, std::string contentType) {
    if (!Debug::Assert(!sent_, "[WebRequest] UploadData after SendWebRequest")) return;
    uploadBody_ = std::move(body);
    if (!contentType.empty()) SetRequestHeader("Content-Type", contentType);
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    if (!Debug::Assert(!sent_, "[WebRequest] SetDownloadHandler after SendWebRequest")) return;
    handler_ = handler ? std::move(handler) : std::make_unique<DownloadHandler>();
}

std::shared_ptr<WebRequest> WebRequest::SendWebRequest() {
    auto self = shared_from_this();
    if (!Debug::Assert(!sent_, "[WebRequest] SendWebRequest called twice")) return self;
    // Set before Send, so the setters are already closed when curl is given pointers into this
    // request.
    sent_ = true;
    WebTransport::Instance()->Send(self);
    return self;
}

// ---- While and after ----

float WebRequest::DownloadProgress() const {
    if (IsDone()) return 1.0f;
    if (expectedBytes_ <= 0) return 0.0f;
    // The received bytes are counted after decompression but Content-Length before it: 3000 bytes
    // against a length of 1000 would give 3.0 without the cap.
    return std::min(1.0f, static_cast<float>(body_.size()) / static_cast<float>(expectedBytes_));
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    for (const auto& [n, v] : responseHeaders_)
        if (SameText(n, name)) return v;
    return std::nullopt;
}

std::shared_ptr<Texture> WebRequest::GetTextureContent() const {
    return DownloadHandlerTexture::GetContent(*this);
}

// A request that was never sent stays InProgress and can still be sent.
void WebRequest::Abort() {
    if (IsDone() || !sent_) return;
    auto keep = weak_from_this().lock(); // the transport may hold the last reference
    if (transport_) transport_->Cancel(*this);
    Finish(WebRequestResult::ConnectionError, 0, "Request aborted");
}

void WebRequest::Dispose() {
    if (disposed_) return;
    // Comes before the clearing below, since curl reads uploadBody_ in place while the transfer
    // runs.
    Abort();
    disposed_ = true;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(body_);
    responseHeaders_.clear();
    uploadBody_.clear();
    if (handler_) handler_->Release();
}

void WebRequest::Finish(WebRequestResult result, long status, std::string error) {
    result_ = result;
    responseCode_ = status;
    error_ = std::move(error);
}

// A header line of the response as it arrives. A status line starts a new response (a redirect or an
// interim answer came before), so only the final response's headers are kept.
void WebRequest::AddResponseHeaderLine(const char* line, std::size_t length) {
    std::string text = Trim(std::string(line, length));
    if (text.empty()) return;
    if (text.rfind("HTTP/", 0) == 0) {
        statusLine_ = text;
        responseHeaders_.clear();
        expectedBytes_ = -1;
        return;
    }
    auto colon = text.find(':');
    if (colon == std::string::npos) return;
    std::string name = Trim(text.substr(0, colon));
    std::string value = Trim(text.substr(colon + 1));
    if (SameText(name, "Content-Length")) {
        // stoll throws on text that is no number or doesn't fit; the size then counts as unknown
        // and progress stays 0 until the end.
        try {
            expectedBytes_ = std::stoll(value);
        } catch (...) {
            expectedBytes_ = -1;
        }
    }
    // Repeats are joined under the first spelling: "X-A: 1" followed by "x-a: 2" is kept as X-A
    // with "1, 2".
    for (auto& [n, v] : responseHeaders_)
        if (SameText(n, name)) {
            v += ", " + value;
            return;
        }
    responseHeaders_.emplace_back(std::move(name), std::move(value));
}

// Works byte by byte, so a UTF-8 character becomes several escapes: the bytes C3 A9 give "%C3%A9",
// and a space (0x20) gives "%20". The unsigned char keeps the shift and the table index from going
// negative.
std::string WebRequest::EscapeURL(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace engine
