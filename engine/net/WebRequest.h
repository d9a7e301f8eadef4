#pragma once
// One web request (GET, POST or PUT over HTTP or HTTPS), or the read of a file in the streaming-assets
// folder, which the clue pictures use. It is an async operation: send it, then poll IsDone() once per
// frame or `co_await` it in a routine; the transport (WebTransport) moves it along once per frame on
// the main thread and it always finishes on a later frame than the one that sent it.
//
//   auto request = engine::WebRequest::Get(url);
//   request->Timeout(10);
//   co_await request->SendWebRequest();
//   if (request->Result() == engine::WebRequestResult::Success) Use(request->Text());
//
// While in flight the transport keeps the request alive, so a request nobody holds still completes.
// Certificates are always verified; redirects are followed up to RedirectLimit().
#include "engine/core/AsyncOperation.h"
#include "engine/net/DownloadHandler.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture;
class WebTransport;

enum class WebRequestResult {
    InProgress,
    Success,
    // No answer: refused, unreachable, timed out, aborted, too many redirects, a missing file.
    ConnectionError,
    // The server answered with a status of 400 or above.
    ProtocolError,
    // The answer came but its body can't be used: over the size cap, or not what the handler expects.
    DataProcessingError
};

const char* ToString(WebRequestResult result);

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
    struct Key {};

public:
    // Default cap on a response body.
    static constexpr std::size_t DefaultMaxBodyBytes = 8u * 1024u * 1024u;
    static constexpr int DefaultRedirectLimit = 10;

    using Headers = std::vector<std::pair<std::string, std::string>>;

    // ---- Making one ----
    static std::shared_ptr<WebRequest> Create(std::string url, std::string method = "GET");
    static std::shared_ptr<WebRequest> Get(std::string url);
    // The body is sent as it stands with the given content type.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/x-www-form-urlencoded");
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body,
                                           std::string contentType = "application/octet-stream");
    // A GET whose body is decoded into a texture (DownloadHandlerTexture).
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    // Percent-encodes everything but letters, digits and "-_.~" (a query value or a path piece).
    static std::string EscapeURL(std::string_view text);

    WebRequest(Key, std::string url, std::string method);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // ---- Before sending ----
    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    // A header with a line break in its name or value is refused (logged): it would forge headers.
    void SetRequestHeader(const std::string& name, const std::string& value);
    const Headers& RequestHeaders() const { return requestHeaders_; }
    void UploadData(std::string body, std::string contentType);
    const std::string& UploadBody() const { return uploadBody_; }
    // Seconds for the whole transfer; 0 or less uses the transport's default.
    double Timeout() const { return timeout_; }
    void Timeout(double seconds) { timeout_ = seconds; }
    int RedirectLimit() const { return redirectLimit_; }
    void RedirectLimit(int limit) { redirectLimit_ = limit < 0 ? 0 : limit; }
    // A body larger than this ends the request with a data-processing error.
    std::size_t MaxBodyBytes() const { return maxBodyBytes_; }
    void MaxBodyBytes(std::size_t bytes) { maxBodyBytes_ = bytes; }
    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);
    const DownloadHandler* GetDownloadHandler() const { return handler_.get(); }

    // Hands the request to the transport; returns the request itself for awaiting. Once only.
    std::shared_ptr<WebRequest> SendWebRequest();

    // ---- While and after ----
    bool IsDone() const override { return result_ != WebRequestResult::InProgress; }
    float Progress() const override { return DownloadProgress(); }
    // 0..1 of the body received (0 while the size is unknown); 1 once done.
    float DownloadProgress() const;
    std::size_t DownloadedBytes() const { return body_.size(); }
    bool IsSent() const { return sent_; }

    WebRequestResult Result() const { return result_; }
    // Final HTTP status (after redirects), 0 when none came.
    long ResponseCode() const { return responseCode_; }
    // Why the request failed; empty on success.
    const std::string& Error() const { return error_; }
    // The body as text (bytes as received, UTF-8 expected) and as bytes.
    std::string Text() const { return std::string(body_.begin(), body_.end()); }
    const std::vector<std::uint8_t>& Bytes() const { return body_; }
    // Headers of the final response, names as sent; a repeated header's values joined by ", ".
    const Headers& ResponseHeaders() const { return responseHeaders_; }
    // Case-insensitive lookup.
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    // The decoded picture of a texture request that succeeded, else null.
    std::shared_ptr<Texture> GetTextureContent() const;

    // Stops a request in flight: it ends at once with a connection error "Request aborted".
    // Nothing happens to a finished request.
    void Abort();
    // Aborts if needed and frees the body, headers and handler's content. The result stays readable.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    friend class WebTransport;

    void Finish(WebRequestResult result, long status, std::string error);
    void AddResponseHeaderLine(const char* line, std::size_t length);

    std::string url_;
    std::string method_;
    Headers requestHeaders_;
    std::string uploadBody_;
    double timeout_ = 0;
    int redirectLimit_ = DefaultRedirectLimit;
    std::size_t maxBodyBytes_ = DefaultMaxBodyBytes;
    std::unique_ptr<DownloadHandler> handler_;

    bool sent_ = false;
    bool disposed_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::vector<std::uint8_t> body_;
    Headers responseHeaders_;
    std::string statusLine_;

    // Owned by the transport while in flight.
    WebTransport* transport_ = nullptr;
    void* easy_ = nullptr;            // the transfer's handle
    void* headerList_ = nullptr;      // request header lines
    char* errorBuffer_ = nullptr;     // the transfer's own error text
    std::int64_t expectedBytes_ = -1; // from Content-Length, -1 unknown
    bool overCap_ = false;
};

} // namespace engine
