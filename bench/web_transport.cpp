// The per-frame cost of driving the web transport with twenty requests in flight.
#include "tests/engine/net/LoopbackServer.h"

#include "engine/net/WebRequest.h"
#include "engine/net/WebTransport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

constexpr int InFlight = 20;

struct Rig {
    testnet::LoopbackServer server;
    engine::WebTransport transport;
    std::vector<std::shared_ptr<engine::WebRequest>> requests;

    explicit Rig(const std::string& path) {
        for (int i = 0; i < InFlight; ++i)
            requests.push_back(engine::WebRequest::Get(server.Url(path))->SendWebRequest());
        // Let every connection come up before measuring.
        for (int i = 0; i < 50; ++i) {
            transport.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~Rig() {
        for (auto& r : requests)
            r->Abort();
    }
};

// Twenty connections waiting on slow answers: the drive finds nothing to do.
void BM_PollTwentyWaiting(benchmark::State& state) {
    Rig rig("/slow?ms=60000");
    for (auto _ : state)
        rig.transport.Poll();
    if (rig.transport.InFlight() != InFlight) state.SkipWithError("requests ended early");
}
BENCHMARK(BM_PollTwentyWaiting)->Unit(benchmark::kMicrosecond);

// Twenty transfers trickling data in, with a frame's gap between polls so that each poll has data to take.
void BM_PollTwentyReceiving(benchmark::State& state) {
    Rig rig("/trickle");
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        state.ResumeTiming();
        rig.transport.Poll();
    }
    std::size_t received = 0;
    for (auto& r : rig.requests)
        received += r->DownloadedBytes();
    state.counters["received_kib"] = static_cast<double>(received) / 1024.0;
    if (rig.transport.InFlight() != InFlight) state.SkipWithError("requests ended early");
}
BENCHMARK(BM_PollTwentyReceiving)->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace
