#include "platform/offerwall/LocalOfferWallService.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace platform {

LocalOfferWallService::LocalOfferWallService(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path LocalOfferWallService::DefaultFile() {
    return engine::Folders::PersistentDataPath() / "OfferWall.json";
}

void LocalOfferWallService::FrameTick() {
    auto now = std::exchange(due, {});
    for (auto& deliver : now)
        deliver();
}

void LocalOfferWallService::Connect(const std::string&) {
    due.push_back([this] {
        connected = true;
        if (handlers.connectSuccess) handlers.connectSuccess();
    });
}

void LocalOfferWallService::RequestContent(const std::string& name) {
    due.push_back([this, name] {
        if (handlers.requestSuccess) handlers.requestSuccess(name);
    });
}

LocalOfferWallService::Account LocalOfferWallService::Read() const {
    Account account;
    if (!engine::Files::Exists(file_)) return account;
    auto text = engine::Files::ReadText(file_, 64 * 1024);
    try {
        if (!text) throw std::runtime_error("unreadable");
        const nlohmann::json json = nlohmann::json::parse(*text);
        if (json.contains("currency") && json["currency"].is_string()) account.currency = json["currency"];
        if (json.contains("balance") && json["balance"].is_number_integer()) {
            const auto balance = json["balance"].get<long long>();
            account.balance = balance < 0               ? 0
                              : balance > 1'000'000'000 ? 1'000'000'000
                                                        : static_cast<int>(balance);
        }
    } catch (const std::exception&) {
        engine::Debug::LogWarning("[LocalOfferWallService] " + file_.filename().string() +
                                  " could not be read; the partner's balance counts as 0");
        return Account{};
    }
    return account;
}

bool LocalOfferWallService::Write(const Account& account) const {
    nlohmann::json json;
    json["currency"] = account.currency;
    json["balance"] = account.balance;
    return engine::Files::WriteText(file_, json.dump(2));
}

void LocalOfferWallService::GetCurrencyBalance() {
    due.push_back([this] {
        const Account account = Read();
        if (handlers.balance) handlers.balance(account.currency, account.balance);
    });
}

void LocalOfferWallService::SpendCurrency(int amount) {
    due.push_back([this, amount] {
        Account account = Read();
        if (amount < 0 || amount > account.balance) {
            if (handlers.spendError) handlers.spendError("balance too low");
            return;
        }
        account.balance -= amount;
        if (!Write(account)) {
            if (handlers.spendError) handlers.spendError("could not record the spend");
            return;
        }
        if (handlers.spent) handlers.spent(account.currency, account.balance);
    });
}

} // namespace platform
