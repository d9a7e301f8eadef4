#pragma once
// An ordered list of listeners changed on the main thread and walked on the SDK's threads: every change
// makes a new list, and a walk goes over the one it took.
#include "adclient/QLAdsDebug.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

template <class L> class ListenerRegistry {
public:
    using Ptr = std::shared_ptr<L>;
    using List = std::vector<Ptr>;

    explicit ListenerRegistry(const char* duplicateText) : duplicateText_(duplicateText) {}

    void Add(Ptr listener) {
        if (!listener) {
            QLAdsDebug::Log("The Listener can't be null.");
            return;
        }
        std::unique_lock lock(mutex_);
        if (std::find(list_->begin(), list_->end(), listener) != list_->end()) {
            lock.unlock();
            QLAdsDebug::Log(duplicateText_);
            return;
        }
        auto next = std::make_shared<List>(*list_);
        next->push_back(std::move(listener));
        list_ = std::move(next);
    }
    void Remove(const Ptr& listener) {
        if (!listener) return;
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(*list_);
        std::erase(*next, listener);
        list_ = std::move(next);
    }
    void RemoveAll() {
        std::lock_guard lock(mutex_);
        list_ = std::make_shared<const List>();
    }
    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return list_;
    }

private:
    const char* duplicateText_;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_ = std::make_shared<const List>();
};
