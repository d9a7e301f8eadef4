/*
 * Moves web requests along on the main thread without blocking on the network, using curl's multi
 * interface with an epoll set, and reads streaming-assets files. Send puts a request in network_
 * or files_, and these lists hold the references that keep it alive. Poll, hooked to the player's
 * early update, first settles files_, then tells curl which sockets are ready and whether its
 * timer is due, and last collects the finished transfers. Curl calls back through OnSocket,
 * OnTimer, OnHeader and OnBody, which record what to watch and fill the request. Web responses and
 * files both end in Deliver, where the download handler accepts or rejects the body.
 */
#include "engine/net/WebTransport.h"

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/io/Folders.h"
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

// The newest live transport, not owned here. Each transport remembers the one before it in
// previous_, so they form a stack.
WebTransport* current = nullptr;
// Made by Instance when a request is sent and no transport exists.
std::unique_ptr<WebTransport> fallback;

constexpr const char* UserAgent = "Pictogrid/" PICTOGRID_APP_VERSION;

// The steady clock doesn't jump when the system time is changed, so a timer deadline built on it
// stays right. Only differences between two readings mean anything.
long long NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Lower(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Only text is lowered, so prefix must be given in lower case. With a start position of 0, rfind
// tests the beginning and doesn't search further.
bool StartsWith(const std::string& text, const char* prefix) {
    return Lower(text).rfind(prefix, 0) == 0;
}

// Turns "%20" into a space and copies an incomplete or non-hex escape as it stands: "a%2" and
// "%zz" come out unchanged.
std::string PercentDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

// ---- Lifetime ----

WebTransport::WebTransport() {
    static std::once_flag once;
    // curl's global set-up runs once per process, however many transports are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    if (!multi_ || epoll_ < 0) {
        Debug::LogError("[WebTransport] Could not start the network transport; requests will fail");
        if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
        // A null multi_ marks the network as unavailable. StartNetwork checks it and gives the
        // reason, while file reads go on working because they don't use curl.
        multi_ = nullptr;
    } else {
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &WebTransport::OnSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &WebTransport::OnTimer);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    }
    previous_ = current;
    current = this;
}

WebTransport::~WebTransport() {
    // Goes first because the frame hook and the shutdown subscription both capture this.
    Detach();
    // With the lists moved into locals, the requests stay alive until the end of the destructor.
    // Their transport_ is cleared below, so their own destructors don't call Cancel on a transport
    // that is going away.
    auto network = std::move(network_);
    auto files = std::move(files_);
    for (auto& request : network) {
        ReleaseTransfer(*request);
        request->transport_ = nullptr;
        if (!request->IsDone()) request->Finish(WebRequestResult::ConnectionError, 0, "Request aborted");
    }
    for (auto& pending : files) {
        pending.request->transport_ = nullptr;
        if (!pending.request->IsDone())
            pending.request->Finish(WebRequestResult::ConnectionError, 0, "Request aborted");
    }
    // The multi handle goes after its transfers have been removed, and epoll_ after that, because
    // curl may still call OnSocket while it closes connections.
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    if (epoll_ >= 0) ::close(epoll_);
    if (current == this) {
        current = previous_;
    } else {
        Debug::Assert(false, "[WebTransport] Transports must end in the reverse order they were made");
    }
}

WebTransport* WebTransport::Instance() {
    // The constructor sets current, so the line below returns the new transport without an
    // assignment here.
    if (!current) fallback = std::make_unique<WebTransport>();
    return current;
}

void WebTransport::AttachTo(Player& player) {
    // Attaching again to the same player would otherwise add a second hook and poll twice per
    // frame.
    if (player_ == &player) return;
    Detach();
    player_ = &player;
    hook_ = player.AddFrameHook(FramePhase::EarlyUpdate, [this] { Poll(); });
    shutdown_ = player.onShutdown.Subscribe([this] { Detach(); });
}

void WebTransport::Detach() {
    if (!player_) return;
    player_->RemoveFrameHook(hook_);
    player_->onShutdown.Unsubscribe(shutdown_);
    player_ = nullptr;
}

// ---- Sending ----

void WebTransport::Send(const std::shared_ptr<WebRequest>& request) {
    // Checked on each send, so the transport moves over when another player has become current.
    // With no current player the existing attachment stays.
    if (Player* player = Player::Current(); player && player != player_) AttachTo(*player);
    request->transport_ = this;
    const std::string& url = request->Url();
    if (StartsWith(url, "http://") || StartsWith(url, "https://")) {
        std::string why;
        if (StartNetwork(*request, why)) {
            network_.push_back(request);
        } else {
            // StartNetwork may have failed halfway, so whatever it created is freed here. The
            // reason then waits in files_ for the next Poll, which keeps the request from
            // finishing inside Send.
            ReleaseTransfer(*request);
            files_.push_back({request, why});
        }
        return;
    }
    // Everything that isn't http or https lands here, including other schemes; ReadFile turns
    // those down.
    files_.push_back({request, {}});
}

// Builds the curl transfer from the request and adds it to the multi handle. On failure it returns
// false with the reason in why and leaves partly made handles on the request for the caller to
// release.
bool WebTransport::StartNetwork(WebRequest& request, std::string& why) {
    if (!multi_) {
        why = "Network transport unavailable";
        return false;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        why = "Could not create a transfer";
        return false;
    }
    request.easy_ = easy;
    request.errorBuffer_ = new char[CURL_ERROR_SIZE]();

    curl_easy_setopt(easy, CURLOPT_URL, request.Url().c_str());
    // Poll reads this pointer back to find the request that belongs to a finished transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorBuffer_);
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only the web: no file, ftp or other schemes, not even through a redirect.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure address may only lead on to secure ones: a redirect must not drop to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     StartsWith(request.Url(), "https://") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.RedirectLimit() > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(request.RedirectLimit()));
    // Peers are always checked; there is deliberately no way to turn this off.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustedPem_.empty()) {
        // CURL_BLOB_COPY makes curl take its own copy, so the local blob may go out of scope.
        curl_blob blob{trustedPem_.data(), trustedPem_.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_easy_setopt(easy, CURLOPT_USERAGENT, UserAgent);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    const double timeout = request.Timeout() > 0 ? request.Timeout() : defaultTimeout_;
    // Seconds become whole milliseconds, rounded to nearest: 0.25 gives 250.
    if (timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0 + 0.5));
    // Stops a response whose declared size is already too large. OnBody counts the bytes that
    // really arrive, which covers responses that declare no size.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBodyBytes()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);

    const std::string& method = request.Method();
    // POST and PUT count as having a body even when it is empty, so they go out with a length of
    // 0. A body set on a GET or HEAD is not sent.
    const bool hasBody = !request.UploadBody().empty() || method == "POST" || method == "PUT";
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // POST needs no name here because setting the post fields below selects it. PUT uses the
        // same fields with its method name put in place of POST, and a method without a body, such
        // as DELETE, sets just the name.
        if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    if (hasBody && method != "GET" && method != "HEAD") {
        // curl keeps this pointer and doesn't copy the bytes, so uploadBody_ must not change until
        // the transfer is released. UploadData refuses changes after sending for that reason too.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.UploadBody().data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.UploadBody().size()));
    }

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.RequestHeaders())
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    // No "100 Continue" round trip before a body: some servers never answer it and we'd stall a second.
    headers = curl_slist_append(headers, "Expect:");
    // curl doesn't copy the list either, so the request holds it until ReleaseTransfer.
    request.headerList_ = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    // Adding the handle makes curl ask for a first call through OnTimer; the connection itself is
    // started from Poll.
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        why = "Could not start the transfer";
        return false;
    }
    return true;
}

// ---- Per frame ----

void WebTransport::Poll() {
    if (!files_.empty()) {
        // What arrives while we read waits for the next frame.
        auto due = std::move(files_);
        files_.clear();
        for (auto& pending : due) {
            WebRequest& request = *pending.request;
            // Cancel searches files_ and not this local list, so a request aborted during this
            // loop is still in it and is skipped here.
            if (request.IsDone()) continue;
            // Cleared before the request finishes, so that its destructor doesn't come back to
            // Cancel.
            request.transport_ = nullptr;
            if (!pending.refusal.empty())
                request.Finish(WebRequestResult::ConnectionError, 0, pending.refusal);
            else
                ReadFile(request);
        }
    }
    if (network_.empty() || !multi_) return;

    // Connections with something to read or write, then curl's timer (connects, time-outs, new transfers).
    epoll_event events[32];
    int ready = 0;
    do {
        // A timeout of 0 returns at once, so a frame never waits for the network. A full batch of
        // 32 may mean more are waiting, hence the loop; fewer, or -1 on an error, ends it.
        ready = epoll_wait(epoll_, events, 32, 0);
        for (int i = 0; i < ready; ++i) {
            int flags = 0;
            // A hang-up is reported as readable, so curl reads on and notices the end of the
            // connection.
            if (events[i].events & (EPOLLIN | EPOLLHUP)) flags |= CURL_CSELECT_IN;
            if (events[i].events & EPOLLOUT) flags |= CURL_CSELECT_OUT;
            if (events[i].events & EPOLLERR) flags |= CURL_CSELECT_ERR;
            Drive(events[i].data.fd, flags);
        }
    } while (ready == 32);
    if (timerDue_ >= 0 && NowMicros() >= timerDue_) {
        // Cleared before the call, because curl may set a new deadline through OnTimer while it
        // runs; clearing afterwards would lose it.
        timerDue_ = -1;
        Drive(CURL_SOCKET_TIMEOUT, 0);
    }

    auto* multi = static_cast<CURLM*>(multi_);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The result code is passed by value because FinishNetwork removes the handle, after which
        // curl's message is no longer valid.
        if (request) FinishNetwork(*request, message->data.result);
    }
}

// Lets curl work on one socket, or on its timer. The body, header, socket and timer callbacks run
// inside this call; finished transfers are collected afterwards in Poll, not from the running
// count.
void WebTransport::Drive(int socket, int events) {
    int running = 0;
    curl_multi_socket_action(static_cast<CURLM*>(multi_), socket, events, &running);
}

// curl tells us which sockets to watch for what.
int WebTransport::OnSocket(void*, int socket, int what, void* user, void*) {
    auto* self = static_cast<WebTransport*>(user);
    if (what == CURL_POLL_REMOVE) {
        epoll_ctl(self->epoll_, EPOLL_CTL_DEL, socket, nullptr);
        return 0;
    }
    epoll_event event{};
    event.data.fd = socket;
    if (what == CURL_POLL_IN || what == CURL_POLL_INOUT) event.events |= EPOLLIN;
    if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) event.events |= EPOLLOUT;
    // Changing the entry fails when the socket isn't in the set yet, and then it is added. This
    // covers both new sockets and a change of interest without a list of our own.
    if (epoll_ctl(self->epoll_, EPOLL_CTL_MOD, socket, &event) != 0)
        epoll_ctl(self->epoll_, EPOLL_CTL_ADD, socket, &event);
    return 0;
}

// curl asks to be called back after timeoutMs (0: on the next poll; -1: no timer).
int WebTransport::OnTimer(void*, long timeoutMs, void* user) {
    auto* self = static_cast<WebTransport*>(user);
    // The deadline is in microseconds: 5 ms from now is NowMicros() + 5000. -1 stands for no
    // timer, which Poll tests with timerDue_ >= 0.
    self->timerDue_ = timeoutMs < 0 ? -1 : NowMicros() + static_cast<long long>(timeoutMs) * 1000;
    return 0;
}

std::size_t WebTransport::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& request = *static_cast<WebRequest*>(user);
    const std::size_t total = size * count;
    // A body of exactly the limit passes. With the default of 8388608 bytes, 8388000 received plus
    // a chunk of 1000 goes over, and the whole chunk is dropped.
    if (request.body_.size() + total > request.maxBodyBytes_) {
        request.overCap_ = true;
        return 0; // ends the transfer
    }
    request.body_.insert(request.body_.end(), data, data + total);
    return total;
}

std::size_t WebTransport::OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    const std::size_t total = size * count;
    static_cast<WebRequest*>(user)->AddResponseHeaderLine(data, total);
    // Returning anything but the full length would make curl end the transfer, so lines that are
    // ignored are reported as taken too.
    return total;
}

// Takes the finished transfer apart and turns curl's code into a result. The status and error text
// are read before ReleaseTransfer, which frees the handle and the buffer they come from.
void WebTransport::FinishNetwork(WebRequest& request, int code) {
    // Hold the request while we finish it: it leaves our list here.
    std::shared_ptr<WebRequest> keep;
    auto it =
        std::find_if(network_.begin(), network_.end(), [&](const auto& r) { return r.get() == &request; });
    if (it != network_.end()) {
        keep = std::move(*it);
        network_.erase(it);
    }
    auto* easy = static_cast<CURL*>(request.easy_);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    const std::string detail = request.errorBuffer_ && request.errorBuffer_[0] ? request.errorBuffer_ : "";
    ReleaseTransfer(request);
    request.transport_ = nullptr;

    const auto result = static_cast<CURLcode>(code);
    const std::string capText =
        "Response body is larger than the limit of " + std::to_string(request.maxBodyBytes_) + " bytes";
    // Tested first because a chunk refused by OnBody reaches us as CURLE_WRITE_ERROR, which would
    // otherwise get a general message instead of the limit.
    if (request.overCap_ || result == CURLE_FILESIZE_EXCEEDED) {
        request.Finish(WebRequestResult::DataProcessingError, status, capText);
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        request.Finish(WebRequestResult::ConnectionError, status, "Request timeout");
    } else if (result == CURLE_BAD_CONTENT_ENCODING || result == CURLE_WRITE_ERROR) {
        request.Finish(WebRequestResult::DataProcessingError, status,
                       detail.empty() ? curl_easy_strerror(result) : detail);
    } else if (result != CURLE_OK) {
        request.Finish(WebRequestResult::ConnectionError, status,
                       detail.empty() ? curl_easy_strerror(result) : detail);
    } else {
        Deliver(request, status);
    }
}

// Settles an answer that arrived whole. For a status of 400 or above the handler is skipped and
// the body stays readable, with an error such as "HTTP/1.1 404 Not Found", or "HTTP 404" if no
// status line was kept. Otherwise an empty string from Complete means success and any other text
// is the reason for failure.
void WebTransport::Deliver(WebRequest& request, long status) {
    if (status >= 400) {
        std::string text =
            request.statusLine_.empty() ? "HTTP " + std::to_string(status) : request.statusLine_;
        request.Finish(WebRequestResult::ProtocolError, status, std::move(text));
        return;
    }
    std::string why = request.handler_ ? request.handler_->Complete(request.body_) : std::string();
    if (!why.empty())
        request.Finish(WebRequestResult::DataProcessingError, status, std::move(why));
    else
        request.Finish(WebRequestResult::Success, status, {});
}

// ---- Streaming-assets files ----

void WebTransport::ReadFile(WebRequest& request) {
    namespace fs = std::filesystem;
    std::string location = request.Url();
    if (StartsWith(location, "file://")) {
        location = PercentDecode(location.substr(7));
        // "localhost/" has 10 characters; cutting 9 keeps the slash, so the path stays absolute.
        if (StartsWith(location, "localhost/")) location = location.substr(9);
    } else if (location.find("://") != std::string::npos) {
        request.Finish(WebRequestResult::ConnectionError, 0, "Unsupported protocol");
        return;
    }
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::absolute(Folders::StreamingAssetsPath(), ec), ec);
    const fs::path target = fs::weakly_canonical(fs::absolute(fs::path(location), ec), ec);
    // Both paths have links and dots resolved before they are compared by component. With a root
    // of /app/assets, /app/assets/a/b.png gives "a/b.png", while /app/assets2/x gives
    // "../assets2/x" and is refused, though a plain text prefix would match.
    const fs::path relative = target.lexically_relative(root);
    if (ec || relative.empty() || *relative.begin() == ".." || relative.is_absolute()) {
        Debug::LogWarning("[WebTransport] Refused to read outside the streaming-assets folder: " + location);
        request.Finish(WebRequestResult::ConnectionError, 0, "File is outside the streaming-assets folder");
        return;
    }
    // Also turns away the folder itself, whose relative path is ".".
    if (!fs::is_regular_file(target, ec)) {
        request.Finish(WebRequestResult::ConnectionError, 0, "File not found: " + relative.generic_string());
        return;
    }
    const auto size = fs::file_size(target, ec);
    // Checked before the buffer is made, so a file over the limit costs no memory.
    if (!ec && size > request.maxBodyBytes_) {
        request.Finish(WebRequestResult::DataProcessingError, 0,
                       "File is larger than the limit of " + std::to_string(request.maxBodyBytes_) +
                           " bytes");
        return;
    }
    std::ifstream in(target, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(ec ? 0 : size));
    // read fails if it gets fewer bytes than the size asked for, as when the file has shrunk
    // since. An empty file reads 0 bytes and succeeds.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        request.Finish(WebRequestResult::ConnectionError, 0,
                       "Cannot read file: " + relative.generic_string());
        return;
    }
    request.body_ = std::move(bytes);
    // A file has no HTTP status; 200 sends it down the success path, so ResponseCode() gives 200
    // for it.
    Deliver(request, 200);
}

// ---- Stopping ----

void WebTransport::Cancel(WebRequest& request) {
    ReleaseTransfer(request);
    request.transport_ = nullptr;
    // Erasing may drop the last reference; the caller keeps the request alive if it needs it.
    std::erase_if(network_, [&](const auto& r) { return r.get() == &request; });
    std::erase_if(files_, [&](const Pending& p) { return p.request.get() == &request; });
}

// Can be called again, or for a request that has no transfer, because each pointer is set to null
// once freed. The handle goes first, since it still points to the header list and the error
// buffer.
void WebTransport::ReleaseTransfer(WebRequest& request) {
    if (request.easy_) {
        auto* easy = static_cast<CURL*>(request.easy_);
        if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        curl_easy_cleanup(easy);
        request.easy_ = nullptr;
    }
    if (request.headerList_) {
        curl_slist_free_all(static_cast<curl_slist*>(request.headerList_));
        request.headerList_ = nullptr;
    }
    delete[] request.errorBuffer_;
    request.errorBuffer_ = nullptr;
}

} // namespace engine
