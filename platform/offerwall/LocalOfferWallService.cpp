/*
 * Plays the offer-wall partner from a local account file and a sample list of offers. Most calls
 * only queue a step in due_, and FrameTick runs those steps in order, which is where the handlers
 * get their answers. A step that changes the account reads the file, changes its copy and passes
 * it to Record with a continuation; FinishWrite calls that continuation once the write is
 * answered. There is room for one write at a time, so no later step runs until it is settled. The
 * wall itself opens and closes at once, and only the news of it is queued.
 */
#include "platform/offerwall/LocalOfferWallService.h"

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

void SetText(engine::GameObject* object, const std::string& text) {
    PartnerOverlay::SetText(object, text);
}

} // namespace

LocalOfferWallService::LocalOfferWallService(std::filesystem::path file, engine::Player* player)
    : file_(std::move(file)) {
    wall_.Attach(player, [this] { OnTaps(); });
    // Before the game may go (a focus loss, a pause, the quit's focus loss), the account write on its way
    // is finished and told, so what it paid or took is in the game's save too.
    player_ = player ? player : engine::Player::Current();
    // Without a player there is nothing to subscribe to, and a write is then told only by
    // FrameTick or the destructor.
    if (player_) {
        focusToken_ = player_->onApplicationFocus.Subscribe([this](bool focused) {
            if (!focused) FinishWrite(true);
        });
        pauseToken_ = player_->onApplicationPause.Subscribe([this](bool paused) {
            if (paused) FinishWrite(true);
        });
    }
}

LocalOfferWallService::~LocalOfferWallService() {
    // The game takes the partner down before it quits: what the last write paid or took is told to it first.
    FinishWrite(true);
    // The stored pointer is used only while it is still the current player, so one that has been
    // replaced is not touched. The subscribed lambdas hold this, so they have to go before the
    // service does.
    if (player_ && engine::Player::Current() == player_) {
        player_->onApplicationFocus.Unsubscribe(focusToken_);
        player_->onApplicationPause.Unsubscribe(pauseToken_);
    }
}

std::filesystem::path LocalOfferWallService::DefaultFile() {
    return engine::Folders::PersistentDataPath() / "OfferWall.json";
}

LocalOfferWallService::Sample LocalOfferWallService::LoadSample() {
    Sample sample;
    auto json = engine::Resources::LoadJson("Partners", SampleAsset);
    // An absent or malformed asset gives an empty sample; the wall can still open, just without
    // rows.
    if (!json || !json->is_object()) {
        engine::Debug::LogWarning("[LocalOfferWallService] No sample offers; the wall is empty");
        return sample;
    }
    sample.title = PartnerText(*json, "title");
    sample.complete = PartnerText(*json, "complete");
    sample.done = PartnerText(*json, "done");
    if (json->contains("offers") && (*json)["offers"].is_array())
        for (const auto& offer : (*json)["offers"]) {
            if (!offer.is_object() || !offer.contains("amount") || !offer["amount"].is_number_integer())
                continue;
            const int amount = offer["amount"].get<int>();
            // Complete relies on amounts above zero: its cap subtracts the amount from the limit,
            // which a large negative number would overflow.
            if (amount <= 0) continue;
            sample.offers.push_back({amount, PartnerText(offer, "text")});
        }
    return sample;
}

// What was due when the tick began runs in order; a step that wrote the account holds up the ones after it
// until its write is answered, so each reads what the steps before it left on the disk.
void LocalOfferWallService::FrameTick() {
    // FinishWrite stands first in the condition so that a finished write is told even when no step
    // is due. The count is taken up front, so what a handler queues during this tick waits for the
    // next one. With three steps due and the second one writing, the third stays queued until that
    // write is answered.
    for (std::size_t count = due_.size(); FinishWrite(false) && count > 0 && !due_.empty(); --count) {
        // Off the queue before it runs, so a handler that throws or calls FrameTick again cannot
        // make the same step run twice.
        auto step = std::move(due_.front());
        due_.pop_front();
        step();
    }
}

bool LocalOfferWallService::FinishWrite(bool wait) {
    if (!writing_.valid()) return true;
    if (!engine::Files::Written(writing_)) {
        if (!wait) return false;
        engine::Files::FlushWrites(); // also when the writes are held back
    }
    // Both members are emptied before the continuation is called, so a handler that gets back into
    // FinishWrite finds nothing pending and the result is told once.
    const bool ok = std::exchange(writing_, {}).get();
    std::exchange(written_, {})(ok);
    return true;
}

void LocalOfferWallService::Connect(const std::string&) {
    due_.push_back([this] {
        // Set in the step, not in the call, so IsConnected stays false until the tick that also
        // tells connectSuccess.
        connected = true;
        if (handlers.connectSuccess) handlers.connectSuccess();
    });
}

bool LocalOfferWallService::HasContent(const std::string& name) const {
    // The wall's own placement needs no file; other names are looked up in the account afresh each
    // time.
    if (name == WallPlacement) return true;
    const Account account = Read();
    return std::find(account.placements.begin(), account.placements.end(), name) != account.placements.end();
}

void LocalOfferWallService::RequestContent(const std::string& name) {
    due_.push_back([this, name] {
        const bool content = HasContent(name);
        // Marked ready before the handlers run, so one that asks IsContentReady or calls
        // ShowContent straight away finds it. A placement without content still gets
        // requestSuccess, but no contentReady.
        if (content) ready_.insert(name);
        if (handlers.requestSuccess) handlers.requestSuccess(name);
        if (content && handlers.contentReady) handlers.contentReady(name);
    });
}

// ---- The wall ----

void LocalOfferWallService::ShowContent(const std::string& name) {
    // Showing uses up the readiness, so a placement has to be requested again before it can be
    // shown again.
    if (!ready_.erase(name) || wall_.IsOpen()) return;
    if (!wall_.Open(WallTemplate)) {
        // Nothing to show: the partner closes at once, so the caller's wait ends.
        due_.push_back([this, name] {
            if (handlers.contentDismiss) handlers.contentDismiss(name);
        });
        return;
    }
    // Kept for Close, which names this placement in the dismissal.
    shown_ = name;
    ++showing_;
    sample_ = LoadSample();
    // One flag per offer, at the same index; Complete and OnTaps take their bounds from it.
    completed_.assign(sample_.offers.size(), false);
    SetText(wall_.Find("Panel/Title"), sample_.title);
    if (engine::GameObject* list = wall_.Find("Panel/List"))
        for (std::size_t i = 0; i < sample_.offers.size(); ++i) {
            engine::GameObject* row = engine::ObjectTemplate::Instantiate(OfferTemplate, list);
            if (!row) break;
            // Complete and OnTaps find a row by this name, for example
            // "Panel/List/Offer0/Complete" for the first offer, so the three must agree.
            row->Name("Offer" + std::to_string(i));
            SetText(row->Find("Text"), sample_.offers[i].text);
            SetText(row->Find("Amount"), std::to_string(sample_.offers[i].amount));
            SetText(row->Find("Complete/Label"), sample_.complete);
            SetText(row->Find("Done"), sample_.done);
        }
    due_.push_back([this, name] {
        if (handlers.contentShow) handlers.contentShow(name);
    });
}

// The offer counts as done once its amount is in the file: then the row shows it and the game hears of
// it. Until then a second tap on it does nothing; a failed write leaves it to be done again.
void LocalOfferWallService::Complete(std::size_t offer) {
    if (!wall_.IsOpen() || offer >= completed_.size() || completed_[offer]) return;
    completed_[offer] = true;
    // Copied now, because by the time the step runs another wall may have replaced sample_.
    const int amount = sample_.offers[offer].amount;
    due_.push_back([this, offer, amount, showing = showing_] {
        Account account = Read();
        // Caps the balance at 1,000,000,000 without forming a sum that could overflow: with
        // 999,999,900 and an amount of 250, the minimum is 999,999,750 and the result is exactly
        // the limit.
        account.balance = std::min(account.balance, 1'000'000'000 - amount) + amount;
        Record(account, [this, offer, amount, showing, currency = account.currency](bool ok) {
            // Both tests are needed: closing the wall does not change showing_, and reopening it
            // makes IsOpen true again for different rows.
            const bool sameWall = showing == showing_ && wall_.IsOpen();
            if (!ok) {
                engine::Debug::LogWarning(
                    "[LocalOfferWallService] The completed offer could not be recorded");
                // Only for the same showing, since a newer wall has its own flags in completed_.
                if (sameWall) completed_[offer] = false;
                return;
            }
            if (engine::GameObject* row =
                    sameWall ? wall_.Find("Panel/List/Offer" + std::to_string(offer)) : nullptr) {
                if (auto* button = row->Find("Complete")) button->SetActive(false);
                if (auto* done = row->Find("Done")) done->SetActive(true);
            }
            // Told even when the wall has closed meanwhile, because the amount is in the account
            // either way.
            if (handlers.earned) handlers.earned(currency, amount);
        });
    });
}

void LocalOfferWallService::Close() {
    if (!wall_.IsOpen()) return;
    wall_.Close();
    // Queued behind any completion tapped before it, so the game hears earned before
    // contentDismiss.
    due_.push_back([this, name = std::exchange(shown_, {})] {
        if (handlers.contentDismiss) handlers.contentDismiss(name);
    });
}

void LocalOfferWallService::OnTaps() {
    // Closing wins over row taps in the same frame, as the rows belong to the wall that is going
    // away.
    if (wall_.Tapped(wall_.Find("Close"))) {
        Close();
        return;
    }
    for (std::size_t i = 0; i < completed_.size(); ++i)
        if (wall_.Tapped(wall_.Find("Panel/List/Offer" + std::to_string(i) + "/Complete"))) Complete(i);
}

// ---- The partner's account ----

LocalOfferWallService::Account LocalOfferWallService::Read() const {
    Account account;
    if (!engine::Files::Exists(file_)) return account;
    auto text = engine::Files::ReadText(file_, 64 * 1024);
    try {
        if (!text) throw std::runtime_error("unreadable");
        const nlohmann::json json = nlohmann::json::parse(*text);
        if (json.contains("currency") && json["currency"].is_string()) account.currency = json["currency"];
        if (json.contains("balance") && json["balance"].is_number_integer()) {
            // Read wide and then clamped, so 5,000,000,000 becomes 1,000,000,000 instead of
            // wrapping, and -5 becomes 0.
            const auto balance = json["balance"].get<long long>();
            account.balance = balance < 0               ? 0
                              : balance > 1'000'000'000 ? 1'000'000'000
                                                        : static_cast<int>(balance);
        }
        if (json.contains("placements") && json["placements"].is_array())
            for (const auto& name : json["placements"])
                if (name.is_string()) account.placements.push_back(name.get<std::string>());
    } catch (const std::exception&) {
        engine::Debug::LogWarning("[LocalOfferWallService] " + file_.filename().string() +
                                  " could not be read; the partner's balance counts as 0");
        // A fresh account, so fields filled in before the failure are not mixed with defaults.
        return Account{};
    }
    return account;
}

// Call it only from a queued step, and once per step: FrameTick starts a step only with no write
// pending, and a second call would overwrite the first one's continuation. The account should come
// from Read, since the file is replaced whole and placements not carried over would be lost.
void LocalOfferWallService::Record(const Account& account, std::function<void(bool)> then) {
    nlohmann::json json;
    json["currency"] = account.currency;
    json["balance"] = account.balance;
    if (!account.placements.empty()) json["placements"] = account.placements;
    writing_ = engine::Files::WriteTextLater(file_, json.dump(2));
    written_ = std::move(then);
}

void LocalOfferWallService::GetCurrencyBalance() {
    due_.push_back([this] {
        // Read when the step runs, so a balance asked for after a spend of 30 from 100 is told as
        // 70.
        const Account account = Read();
        if (handlers.balance) handlers.balance(account.currency, account.balance);
    });
}

void LocalOfferWallService::SpendCurrency(int amount) {
    due_.push_back([this, amount] {
        Account account = Read();
        // A negative amount would raise the balance, so it is refused too. From a balance of 100,
        // spending 100 leaves 0, while 101 is an error and nothing is written.
        if (amount < 0 || amount > account.balance) {
            if (handlers.spendError) handlers.spendError("balance too low");
            return;
        }
        account.balance -= amount;
        // The captured balance is what remains after the spend, and that is what spent reports. A
        // failed write needs no undoing, because only this local copy was changed.
        Record(account, [this, currency = account.currency, balance = account.balance](bool ok) {
            if (!ok) {
                if (handlers.spendError) handlers.spendError("could not record the spend");
                return;
            }
            if (handlers.spent) handlers.spent(currency, balance);
        });
    });
}

} // namespace platform
