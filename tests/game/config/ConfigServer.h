#pragma once
// A web server on 127.0.0.1 that serves the per-version configuration file as a test sets it: status,
// body, and whether the answer is held back until the test lets it go (or the server stops).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class ConfigServer {
public:
    ConfigServer() {
        server.Get("/config/google.json", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::unique_lock lock(mutex);
                ++hits;
                lastTicks = req.has_param("ticks") ? req.get_param_value("ticks") : "";
                wake.wait(lock, [this] { return !hold || stopping; });
            }
            res.status = status;
            res.set_content(body, "application/json");
        });
        // One request per connection, so stopping never waits for an idle keep-alive.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        server.stop();
        thread.join();
    }

    std::string Bucket() const { return "http://127.0.0.1:" + std::to_string(port); }
    void Serve(int statusCode, std::string text) {
        std::lock_guard lock(mutex);
        status = statusCode;
        body = std::move(text);
    }
    void Hold(bool held) {
        {
            std::lock_guard lock(mutex);
            hold = held;
        }
        wake.notify_all();
    }
    int Hits() {
        std::lock_guard lock(mutex);
        return hits;
    }
    std::string LastTicks() {
        std::lock_guard lock(mutex);
        return lastTicks;
    }

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    int port = 0;
    int status = 200;
    std::string body;
    bool hold = false;
    bool stopping = false;
    int hits = 0;
    std::string lastTicks;
};
