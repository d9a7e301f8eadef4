/*
 * Plays the offer-wall partner by queueing answers instead of giving them at once. Requests put a
 * closure in `due` with a frame count, and FrameTick counts these down and runs the ones that
 * reach zero, so no handler fires inside the call that caused it. The closures read the handlers,
 * the balance and most failure switches when they run, so a test can still change these between a
 * call and its answer. The log gets its entry straight away.
 */
#include "platform/offerwall/ScriptedOfferWallService.h"

#include <algorithm>

namespace platform {

void ScriptedOfferWallService::Log(const std::string& call, const std::string& argument) {
    // An empty argument leaves no trailing space, so the entry is the bare call name. Count
    // matches whole entries: "Connect" does not match "Connect abc".
    log.push_back(argument.empty() ? call : call + " " + argument);
}

int ScriptedOfferWallService::Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

void ScriptedOfferWallService::Later(int frames, std::function<void()> deliver) {
    // Delays of zero or less become 1, which keeps the answer out of the current call.
    due.push_back({std::max(frames, 1), std::move(deliver)});
}

void ScriptedOfferWallService::FrameTick() {
    // Due closures are moved out before any of them runs, because a handler may call back into
    // this service and grow `due`, which would invalidate the iterator. What it adds waits for a
    // later tick. An entry queued with 3 goes 2, 1, 0 and runs on the third tick; entries due
    // together run in queue order.
    std::vector<std::function<void()>> now;
    for (auto it = due.begin(); it != due.end();) {
        if (--it->frames <= 0) {
            now.push_back(std::move(it->deliver));
            it = due.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& deliver : now)
        deliver();
}

void ScriptedOfferWallService::Step(int n) {
    for (int i = 0; i < n; ++i)
        FrameTick();
}

void ScriptedOfferWallService::Connect(const std::string& appId) {
    Log("Connect", appId);
    Later(connectFrames, [this] {
        // Set before the handler runs, so IsConnected already agrees with the outcome inside it. A
        // failed reconnect also clears an earlier connection.
        connected = connectSucceeds;
        auto& handler = connectSucceeds ? handlers.connectSuccess : handlers.connectFailure;
        if (handler) handler();
    });
}

bool ScriptedOfferWallService::CreatePlacement(const std::string& name) {
    Log("CreatePlacement", name);
    if (!scripts[name].exists) return false;
    created.insert(name);
    return true;
}

void ScriptedOfferWallService::RequestContent(const std::string& name) {
    Log("RequestContent", name);
    // Copied at the request, so later edits to the script affect only later requests, unlike the
    // switches read on delivery.
    const PlacementScript script = scripts[name];
    Later(script.readyAfterFrames, [this, name, script] {
        if (script.requestFails) {
            if (handlers.requestFailure) handlers.requestFailure(name, "scripted failure");
            return;
        }
        // Available is set before requestSuccess and ready only after it: a handler for the first
        // sees IsContentAvailable true while this request has not yet marked the content ready.
        if (!script.noContent) available.insert(name);
        if (handlers.requestSuccess) handlers.requestSuccess(name);
        if (script.noContent) return;
        ready.insert(name);
        if (handlers.contentReady) handlers.contentReady(name);
    });
}

void ScriptedOfferWallService::ShowContent(const std::string& name) {
    Log("ShowContent", name);
    // Showing uses the content up, so another request has to deliver before the placement is
    // available again.
    available.erase(name);
    ready.erase(name);
    showing.insert(name);
    Later(1, [this, name] {
        if (handlers.contentShow) handlers.contentShow(name);
    });
}

void ScriptedOfferWallService::Dismiss(const std::string& name) {
    // A name that is not showing is ignored, so a second Dismiss sends no second event.
    if (!showing.erase(name)) return;
    Later(1, [this, name] {
        if (handlers.contentDismiss) handlers.contentDismiss(name);
    });
}

void ScriptedOfferWallService::Earn(int amount) {
    // The balance grows at once and only the event waits, so a balance answer or spend delivered
    // before it already counts the new amount.
    balance += amount;
    Later(1, [this, amount] {
        if (handlers.earned) handlers.earned(currencyName, amount);
    });
}

void ScriptedOfferWallService::GetCurrencyBalance() {
    Log("GetCurrencyBalance", "");
    Later(balanceFrames, [this] {
        if (balanceFails) {
            if (handlers.balanceError) handlers.balanceError("scripted failure");
        } else if (handlers.balance) {
            handlers.balance(currencyName, balance);
        }
    });
}

void ScriptedOfferWallService::SpendCurrency(int amount) {
    Log("SpendCurrency", std::to_string(amount));
    Later(spendFrames, [this, amount] {
        // Funds are checked on delivery, not at the call. With a balance of 100 and two spends of
        // 60, the first leaves 40 and the second fails as too low. The success handler gets the
        // remaining balance, not the amount spent.
        if (spendFails || amount > balance) {
            if (handlers.spendError) handlers.spendError(spendFails ? "scripted failure" : "balance too low");
            return;
        }
        balance -= amount;
        if (handlers.spent) handlers.spent(currencyName, balance);
    });
}

} // namespace platform
