#pragma once
// A publish-and-subscribe bus: subscribers of one event or of all events, kept under a re-entrant lock;
// a publish copies the callbacks under the lock and calls them outside it, on the publishing thread, so
// a callback may subscribe, unsubscribe or publish again (changes count from the next publish). A
// callback that throws is logged and the next one still runs.
#include "adclient/core/EventSubscriber.h"

#include "engine/core/Debug.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

template <class E, class C> class BaseEventDispatcher {
public:
    using Callback = C;

    // Subscribes to every event. Without a subscriber the answer is a token that stands for the callback
    // (pass it to RemoveSubscriber). A subscriber already on all events keeps its first callback.
    EventSubscriber AddSubscriber(Callback callback, EventSubscriber subscriber = {}) {
        std::lock_guard lock(mutex);
        if (subscriber.IsNull()) subscriber = NewToken();
        if (Find(globalSubscribers, subscriber)) return subscriber;
        RemoveSubscriber(subscriber);
        globalSubscribers.emplace_back(subscriber, std::move(callback));
        return subscriber;
    }

    // Subscribes to one event; a second callback of the same subscriber for it replaces the first.
    // Refused (with a line) for a subscriber of all events.
    EventSubscriber AddSubscriber(const E& event, Callback callback, EventSubscriber subscriber = {}) {
        std::lock_guard lock(mutex);
        if (subscriber.IsNull()) subscriber = NewToken();
        if (Find(globalSubscribers, subscriber)) {
            engine::Debug::Log("[EventDispatcher] Unable to subscribe a subscriber for a specific event "
                               "because it is subscribing all events!");
            return subscriber;
        }
        Subscribers& subscribers = *GetEventSpecificSubscribers(event, true);
        if (Callback* existing = Find(subscribers, subscriber))
            *existing = std::move(callback);
        else
            subscribers.emplace_back(subscriber, std::move(callback));
        GetSubscriberEvents(subscriber, true)->insert(event);
        return subscriber;
    }

    // Removes the subscriber from everything.
    void RemoveSubscriber(EventSubscriber subscriber) {
        std::lock_guard lock(mutex);
        if (Erase(globalSubscribers, subscriber)) return;
        auto events = subscribersToEvents.find(subscriber);
        if (events == subscribersToEvents.end()) return;
        for (const E& event : events->second)
            if (Subscribers* subscribers = GetEventSpecificSubscribers(event, false))
                Erase(*subscribers, subscriber);
        subscribersToEvents.erase(events);
    }

    // Removes the subscriber from one event. Refused (with a warning) for a subscriber of all events.
    void RemoveSubscriber(const E& event, EventSubscriber subscriber) {
        std::lock_guard lock(mutex);
        if (Find(globalSubscribers, subscriber)) {
            engine::Debug::LogWarning("[EventDispatcher] Unable to unsubscribe a subscriber from a specific "
                                      "event because it is subscribing all events!");
            return;
        }
        if (Subscribers* subscribers = GetEventSpecificSubscribers(event, false))
            Erase(*subscribers, subscriber);
        if (std::set<E>* events = GetSubscriberEvents(subscriber, false)) {
            events->erase(event);
            if (events->empty()) subscribersToEvents.erase(subscriber);
        }
    }

    void RemoveAllSubscribers() {
        std::lock_guard lock(mutex);
        globalSubscribers.clear();
        eventsToSubscribers.clear();
        subscribersToEvents.clear();
    }

    // How many callbacks a publish of the event would call.
    std::size_t SubscriberCount(const E& event) const {
        std::lock_guard lock(mutex);
        auto it = eventsToSubscribers.find(event);
        return globalSubscribers.size() + (it == eventsToSubscribers.end() ? 0 : it->second.size());
    }

protected:
    using Subscribers = std::vector<std::pair<EventSubscriber, Callback>>;

    // The common publish step: the event's own subscribers first, then those of all events, each group
    // in subscription order.
    template <class Apply> void PublishImpl(const E& event, Apply&& apply) {
        std::vector<Callback> snapshot;
        {
            std::lock_guard lock(mutex);
            Subscribers* own = GetEventSpecificSubscribers(event, false);
            std::size_t count = globalSubscribers.size() + (own ? own->size() : 0);
            if (count == 0) return;
            if (publishAuxCallbacks) snapshot = std::move(*std::exchange(publishAuxCallbacks, nullptr));
            snapshot.reserve(count);
            if (own)
                for (const auto& entry : *own)
                    snapshot.push_back(entry.second);
            for (const auto& entry : globalSubscribers)
                snapshot.push_back(entry.second);
        }
        for (const Callback& callback : snapshot) {
            try {
                apply(callback);
            } catch (const std::exception& ex) {
                engine::Debug::LogException("[EventDispatcher] A subscriber failed: " +
                                            std::string(ex.what()));
            } catch (...) {
                engine::Debug::LogException(
                    "[EventDispatcher] A subscriber failed with an unknown exception");
            }
        }
        snapshot.clear();
        // Given back under the lock: publishes on other threads take and return it too.
        std::lock_guard lock(mutex);
        if (!publishAuxCallbacks)
            publishAuxCallbacks = std::make_unique<std::vector<Callback>>(std::move(snapshot));
    }

    // The event's subscriber table; made when missing and `create` is set, else null.
    Subscribers* GetEventSpecificSubscribers(const E& event, bool create) {
        auto it = eventsToSubscribers.find(event);
        if (it != eventsToSubscribers.end()) return &it->second;
        if (!create) return nullptr;
        return &eventsToSubscribers[event];
    }

    // The subscriber's set of events; made when missing and `create` is set, else null.
    std::set<E>* GetSubscriberEvents(EventSubscriber subscriber, bool create) {
        auto it = subscribersToEvents.find(subscriber);
        if (it != subscribersToEvents.end()) return &it->second;
        if (!create) return nullptr;
        return &subscribersToEvents[subscriber];
    }

private:
    static Callback* Find(Subscribers& subscribers, EventSubscriber subscriber) {
        for (auto& entry : subscribers)
            if (entry.first == subscriber) return &entry.second;
        return nullptr;
    }
    static bool Erase(Subscribers& subscribers, EventSubscriber subscriber) {
        for (auto it = subscribers.begin(); it != subscribers.end(); ++it)
            if (it->first == subscriber) {
                subscribers.erase(it);
                return true;
            }
        return false;
    }
    static EventSubscriber NewToken() {
        static std::atomic<std::uint64_t> last{0};
        return EventSubscriber::Token(++last);
    }

    mutable std::recursive_mutex mutex;
    Subscribers globalSubscribers;
    std::map<E, Subscribers> eventsToSubscribers;
    std::map<EventSubscriber, std::set<E>> subscribersToEvents;
    std::unique_ptr<std::vector<Callback>> publishAuxCallbacks;
};
