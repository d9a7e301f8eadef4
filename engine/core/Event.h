#pragma once
// Multicast event for the game's static on... events and for instance events.
// Subscribe returns a token; Unsubscribe(token) removes that subscription only.
// Raise iterates over a snapshot, so handlers may subscribe or unsubscribe while it runs;
// each handler runs inside the exception barrier (a throw is logged and the raise goes on).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
void LogHandlerException(const char* what);
}

using EventToken = std::uint64_t;

template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        EventToken token = ++lastToken_;
        auto next = std::make_shared<std::vector<Entry>>(*entries_);
        next->push_back({token, std::make_shared<Handler>(std::move(handler))});
        entries_ = std::move(next);
        return token;
    }

    // Removes the subscription with this token; unknown tokens are ignored.
    void Unsubscribe(EventToken token) {
        auto next = std::make_shared<std::vector<Entry>>();
        next->reserve(entries_->size());
        for (const auto& e : *entries_)
            if (e.token != token) next->push_back(e);
        entries_ = std::move(next);
    }

    void Clear() { entries_ = std::make_shared<std::vector<Entry>>(); }

    std::size_t Count() const { return entries_->size(); }
    bool Empty() const { return entries_->empty(); }

    // Calls every handler subscribed when the raise began, in subscription order.
    void Raise(Args... args) const {
        if (entries_->empty()) return;
        auto snapshot = entries_; // copy-on-write: handlers that change the list don't touch this one
        for (const auto& e : *snapshot) {
            try {
                (*e.handler)(args...);
            } catch (const std::exception& ex) {
                detail::LogHandlerException(ex.what());
            } catch (...) {
                detail::LogHandlerException("unknown exception");
            }
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };
    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    EventToken lastToken_ = 0;
};

} // namespace engine
