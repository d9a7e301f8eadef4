#pragma once
// Moves every web request along: libcurl's multi interface, driven by one Poll() per frame on the main
// thread (the player's early-update phase). Poll never waits on the network, and no thread of ours is
// involved: an epoll set tells it which connections have something to do, so a frame with many idle
// transfers costs next to nothing. Reads of files in the streaming-assets folder (Folders) queue here
// too and finish in the next Poll; paths outside that folder are refused.
//
// One transport is current at a time: the one made last that still lives (a test makes its own), or
// else a default made on first use. Sending a request hooks the transport into the current player's
// early-update phase (before routines, so a routine sees a request end in the frame it ended), and
// the hook goes when that player shuts down; without a player, whoever runs the loop calls Poll.
#include "engine/core/Event.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Player;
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

    // Polls once per frame of this player from now on (done by the first request sent while the
    // player is current); ends with the player's shutdown or the transport.
    void AttachTo(Player& player);
    void Detach();
    Player* AttachedPlayer() const { return player_; }

    // Certificates (PEM) to trust instead of the system's, for a loopback server of a test's own;
    // empty: the system's. Peers are checked either way.
    void TrustedCertificates(std::string pem) { trustedPem_ = std::move(pem); }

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
    void Drive(int socket, int events);
    static int OnSocket(void* easy, int socket, int what, void* user, void* socketData);
    static int OnTimer(void* multi, long timeoutMs, void* user);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);

    void* multi_ = nullptr;
    int epoll_ = -1;
    // When the transport's timer is due (steady clock, microseconds); -1 when none is set.
    long long timerDue_ = -1;
    double defaultTimeout_ = DefaultTimeoutSeconds;
    std::string trustedPem_;
    Player* player_ = nullptr;
    std::uint64_t hook_ = 0;
    EventToken shutdown_ = 0;
    std::vector<std::shared_ptr<WebRequest>> network_;
    // Files and refusals wait for the next Poll, so they too finish on a later frame.
    std::vector<Pending> files_;
    WebTransport* previous_ = nullptr;
};

} // namespace engine
