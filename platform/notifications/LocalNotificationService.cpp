/*
 * Keeps channels, sent notifications and the id counter in memory and mirrors them to one JSON
 * file. The constructor reads that file once and, given an opened id, copies that entry's intent
 * out of the list. From then on memory is the authority: registering, sending and cancelling each
 * change the vectors and then call Write, which queues the complete state again. Nothing fires
 * here, so whether an entry is scheduled or displayed is worked out from its fire time against the
 * clock when a cancel runs.
 */
#include "platform/notifications/LocalNotificationService.h"

#include "platform/records/JsonNumbers.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

using nlohmann::json;

const char* const kTag = "[LocalNotificationService] ";

// A missing key and a value of another type both give an empty string, so callers need no checks
// of their own.
std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

LocalNotificationService::LocalNotificationService(std::filesystem::path file, std::optional<int> openedFrom)
    : file_(file.empty() ? engine::Folders::PersistentDataPath() / "notifications.json" : std::move(file)) {
    // Must come before the search below, which looks through the entries it loads.
    Read();
    if (!openedFrom) return;
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == *openedFrom; });
    if (it == entries_.end()) {
        engine::Debug::LogWarning(std::string(kTag) + "no notification " + std::to_string(*openedFrom) +
                                  " in " + file_.string() + "; the run is not opened from one");
        return;
    }
    // A copy, so cancelling the entry later does not take the intent away.
    intent_ = NotificationIntent{it->id, it->notification.intentData};
}

void LocalNotificationService::Read() {
    if (!engine::Files::Exists(file_)) return; // on the disk, or still on its way there
    auto text = engine::Files::ReadText(file_);
    // With exceptions off, malformed text gives a discarded value, which is no object; unreadable
    // text gives null. Both end in the warning below.
    json tree = text ? json::parse(*text, nullptr, false) : json();
    if (!tree.is_object()) {
        engine::Debug::LogWarning(std::string(kTag) + file_.string() +
                                  " is not a JSON object; starting empty");
        return;
    }
    // Ids stay below the largest int, so the next one can always be counted up.
    constexpr int MaxId = std::numeric_limits<int>::max() - 1;
    nextId_ = IntMember(tree, "nextId", nextId_, 1, MaxId);
    if (auto it = tree.find("channels"); it != tree.end() && it->is_array())
        for (const auto& c : *it) {
            if (!c.is_object()) continue;
            NotificationChannel channel{Text(c, "id"), Text(c, "name"), Text(c, "description"),
                                        IntMember(c, "importance", 3, 0, 5)};
            channels_.push_back(channel);
        }
    if (auto it = tree.find("notifications"); it != tree.end() && it->is_array())
        for (const auto& n : *it) {
            // An id must be a JSON integer: 7 is taken, while "7" and 7.5 skip the entry. A
            // skipped entry is not in entries_, so the next Write leaves it out of the file.
            auto id = n.is_object() && n.contains("id") && n["id"].is_number_integer()
                          ? ClampedInteger(n["id"], 1, MaxId)
                          : std::nullopt;
            if (!id) continue;
            auto fire = engine::DateTime::ParseIso(Text(n, "fireTime"));
            if (!fire) continue;
            Entry entry;
            entry.id = static_cast<int>(*id);
            entry.channelId = Text(n, "channel");
            entry.notification.title = Text(n, "title");
            entry.notification.text = Text(n, "text");
            // Held in local time because the cancel methods compare it with DateTime::Now().
            entry.notification.fireTime = fire->ToLocalTime();
            // A repeat of up to ten years; a number beyond any time span is held to that.
            if (auto r = n.find("repeatSeconds"); r != n.end() && r->is_number())
                if (const double seconds = r->get<double>(); std::isfinite(seconds) && seconds > 0)
                    entry.notification.repeatInterval =
                        engine::TimeSpan::FromSeconds(std::min(seconds, 10.0 * 366 * 24 * 3600));
            // A null or missing value leaves the optional empty, while an empty string stays a
            // present value; Write keeps the same distinction.
            if (auto d = n.find("intentData"); d != n.end() && d->is_string())
                entry.notification.intentData = d->get<std::string>();
            // Guards against a stored counter that lags behind the list: with nextId 3 and a
            // listed id 7, the next notification gets 8.
            nextId_ = std::max(nextId_, entry.id + 1);
            entries_.push_back(std::move(entry));
        }
}

void LocalNotificationService::Write() const {
    // Made as an explicit array because a default json value is null: with no channels the file
    // then holds [], not null.
    json channels = json::array();
    for (const auto& c : channels_)
        channels.push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    json list = json::array();
    for (const auto& e : entries_) {
        const LocalNotification& n = e.notification;
        // fireTime is the value Read parses back; fireTimeUtc is only written. The icons are not
        // stored, so an entry read from the file has none.
        json item = {{"id", e.id},
                     {"channel", e.channelId},
                     {"title", n.title},
                     {"text", n.text},
                     {"fireTime", n.fireTime.ToIsoString()},
                     {"fireTimeUtc", n.fireTime.ToUniversalTime().ToIsoString()}};
        item["repeatSeconds"] = n.repeatInterval ? json(n.repeatInterval->TotalSeconds()) : json(nullptr);
        item["intentData"] = n.intentData ? json(*n.intentData) : json(nullptr);
        list.push_back(std::move(item));
    }
    json tree = {{"channels", channels}, {"nextId", nextId_}, {"notifications", list}};
    // Rewritten on every schedule and cancel: the writer thread syncs it, and keeps only the last one of
    // a burst. A failure is logged there.
    engine::Files::WriteTextLater(file_, tree.dump(2) + "\n");
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    // A known id is replaced in place, so registering a channel again updates it without adding a
    // second one.
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    Write();
}

int LocalNotificationService::SendNotification(const LocalNotification& notification,
                                               const std::string& channelId) {
    int id = nextId_;
    // Stops at the largest int, since counting past it would be signed overflow.
    if (nextId_ < std::numeric_limits<int>::max()) ++nextId_;
    entries_.push_back({id, channelId, notification});
    Write();
    return id;
}

void LocalNotificationService::CancelAllScheduledNotifications() {
    const engine::DateTime now = engine::DateTime::Now();
    // At 12:00 this removes a one-off due at 13:00 and an hourly one first due at 11:00, but keeps
    // a one-off from 11:00, which counts as displayed.
    std::erase_if(entries_, [&](const Entry& e) {
        return e.notification.fireTime > now || e.notification.repeatInterval.has_value();
    });
    Write();
}

void LocalNotificationService::CancelAllDisplayedNotifications() {
    const engine::DateTime now = engine::DateTime::Now();
    // Only the fire time decides here, and an entry due exactly now counts as displayed.
    std::erase_if(entries_, [&](const Entry& e) { return !(e.notification.fireTime > now); });
    Write();
}

void LocalNotificationService::OpenNotificationSettings(const std::string& channelId) {
    engine::Debug::Log(std::string(kTag) + "notification settings opened for channel \"" + channelId + "\"");
}

} // namespace platform
