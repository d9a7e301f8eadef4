#pragma once
// Multicast event for the game's static on... events and for instance events.
// Subscribe returns a token; Unsubscribe(token) removes that subscription only. Subscribe(owner, handler)
// ties the subscription to an engine object instead: from the owner's destroy step on its handler is
// skipped, and dropped at the next change of the list, with no Unsubscribe to write.
// Raise iterates over a snapshot, so handlers may subscribe or unsubscribe while it runs;
// each handler runs inside the exception barrier (a throw is logged and the raise goes on).
#include "engine/core/Object.h"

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

    EventToken Subscribe(Handler handler) { return Add(std::move(handler), {}); }

    // For as long as `owner` lives (a component or game object).
    template <typename Owner> EventToken Subscribe(Owner* owner, Handler handler) {
        return Add(std::move(handler), owner ? static_cast<const Object*>(owner)->LifeBlock() : nullptr);
    }

    // Removes the subscription with this token; unknown tokens are ignored.
    void Unsubscribe(EventToken token) {
        auto next = std::make_shared<std::vector<Entry>>();
        next->reserve(entries_->size());
        for (const auto& e : *entries_)
            if (e.token != token && e.Live()) next->push_back(e);
        entries_ = std::move(next);
    }

    void Clear() { entries_ = std::make_shared<std::vector<Entry>>(); }

    // Live subscriptions only.
    std::size_t Count() const {
        std::size_t live = 0;
        for (const auto& e : *entries_)
            live += e.Live() ? 1 : 0;
        return live;
    }
    bool Empty() const { return Count() == 0; }

    // Calls every handler subscribed when the raise began, in subscription order.
    void Raise(Args... args) const {
        if (entries_->empty()) return;
        auto snapshot = entries_; // copy-on-write: handlers that change the list don't touch this one
        for (const auto& e : *snapshot) {
            if (!e.Live()) continue;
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
        std::shared_ptr<const detail::Life> owner; // null: not tied to an object
        bool Live() const { return !owner || (owner->alive && !owner->ending); }
    };

    EventToken Add(Handler handler, std::shared_ptr<const detail::Life> owner) {
        EventToken token = ++lastToken_;
        auto next = std::make_shared<std::vector<Entry>>();
        next->reserve(entries_->size() + 1);
        for (const auto& e : *entries_)
            if (e.Live()) next->push_back(e);
        next->push_back({token, std::make_shared<Handler>(std::move(handler)), std::move(owner)});
        entries_ = std::move(next);
        return token;
    }
    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    EventToken lastToken_ = 0;
};

} // namespace engine
