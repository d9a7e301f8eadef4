/*
 * Answers a lookup by an HTTPS download when an address is configured, and otherwise with a reply
 * built on the spot. The country then comes from the option given at construction or, only when
 * none was given, from the environment's locale variables. Both routes return the same kind of
 * poll, so the caller treats them alike.
 */
#include "platform/geolocation/LocalGeolocationService.h"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

bool IsCode(const std::string& text) {
    if (text.empty() || text.size() > 3) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// The result is captured by value, so the first poll and every later one give the same finished
// answer.
HttpsDownload::Poll Answer(std::optional<std::string> reply) {
    HttpsDownload::Result result = reply ? HttpsDownload::Result{true, *reply, {}}
                                         : HttpsDownload::Result{false, {}, "no location known"};
    return [result] { return std::optional<HttpsDownload::Result>(result); };
}

} // namespace

bool LocalGeolocationService::IsValidOption(const std::string& value) {
    if (value == "none") return true;
    auto dash = value.find('-');
    if (dash == std::string::npos) return IsCode(value) && value.size() == 2;
    // "US-CA" has its dash at index 2; "US-" fails because the part after it is empty.
    return dash == 2 && IsCode(value.substr(0, 2)) && IsCode(value.substr(3));
}

std::string LocalGeolocationService::LocaleRegion(const std::string& locale) {
    auto underscore = locale.find('_');
    if (underscore == std::string::npos) return {};
    std::string region = locale.substr(underscore + 1, 2);
    return region.size() == 2 && IsCode(region) ? region : std::string();
}

std::optional<std::string> LocalGeolocationService::Country() const {
    if (location_) {
        // An option of "none" or a malformed one ends the search; the locale is not tried instead.
        if (*location_ == "none" || !IsValidOption(*location_)) return std::nullopt;
        return location_->substr(0, location_->find('-'));
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable with a value decides: with LC_ALL set to "C", LANG is not consulted.
        if (!value || !*value) continue;
        std::string region = LocaleRegion(value);
        return region.empty() ? std::nullopt : std::optional<std::string>(region);
    }
    return std::nullopt;
}

HttpsDownload::Poll LocalGeolocationService::Lookup(const std::string& address) {
    if (!address.empty()) return HttpsDownload::Start(address, 4 * 1024);
    std::optional<std::string> country = Country();
    if (!country) return Answer(std::nullopt);
    auto dash = location_ ? location_->find('-') : std::string::npos;
    return Answer(Reply(*country, dash == std::string::npos ? "" : location_->substr(dash + 1)));
}

} // namespace platform
