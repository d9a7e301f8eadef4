#pragma once
// Moves every web request along: libcurl's multi interface, driven by one Poll() per frame on the main
// thread (the player's early-update phase). Poll never waits on the network, and no thread of ours is
// involved. Reads of streaming-assets files queue here too and finish in the next Poll.
//
// One transport is current at a time: the one made last that still lives (a test makes its own), or
// else a default made on first use.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebRequest;

class WebTransport {
public:
    static constexpr double DefaultTimeoutSeconds = 30.0;

    WebTransport();
    ~WebTransport();
    WebTransport(const WebTransport&) = delete;
    WebTransport& operator=(const WebTransport&) = delete;

    // The current transport (made on first use when none lives).
    static WebTransport* Instance();

    // One frame's work: files queued before this call are read, network transfers advance, and the
    // requests that ended are finished. Never blocks on the network.
    void Poll();

    // Time-out for requests that set none; 0 or less: none.
    double DefaultTimeout() const { return defaultTimeout_; }
    void DefaultTimeout(double seconds) { defaultTimeout_ = seconds; }

    // Folder whose files can be read through requests (the clue pictures). A request for a path or
    // file:// address outside it is refused.
    const std::filesystem::path& StreamingAssetsFolder() const { return streamingAssets_; }
    void StreamingAssetsFolder(std::filesystem::path folder);

    // Requests handed over and not yet ended.
    std::size_t InFlight() const { return network_.size() + files_.size(); }

private:
    friend class WebRequest;

    // A request that waits for the next Poll: a file to read, or a refusal to deliver.
    struct Pending {
        std::shared_ptr<WebRequest> request;
        std::string refusal;
    };

    void Send(const std::shared_ptr<WebRequest>& request);
    void Cancel(WebRequest& request);
    bool StartNetwork(WebRequest& request, std::string& why);
    void FinishNetwork(WebRequest& request, int code);
    void ReadFile(WebRequest& request);
    void ReleaseTransfer(WebRequest& request);
    static void Deliver(WebRequest& request, long status);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);

    void* multi_ = nullptr;
    double defaultTimeout_ = DefaultTimeoutSeconds;
    std::filesystem::path streamingAssets_;
    std::vector<std::shared_ptr<WebRequest>> network_;
    // Files and refusals wait for the next Poll, so they too finish on a later frame.
    std::vector<Pending> files_;
    WebTransport* previous_ = nullptr;
};

} // namespace engine
