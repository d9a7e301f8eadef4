/*
 * Turns platform-neutral requests into the phone service's notifications and answers questions
 * about openings and the permission. A request is first built into a service notification without
 * touching the service, then sent, and the service's id comes back as text. Calls to the
 * notification service go through one accessor that throws when the service is missing, and each
 * caller catches that and turns it into its own quiet result. The permission side goes through the
 * OS service instead, where a missing service is an ordinary case and not an exception.
 */
#include "telemetry/MobileNotifications.h"

#include "telemetry/FrbsCrashlytics.h"

#include "platform/notifications/NotificationService.h"
#include "platform/os/OsServices.h"

#include "engine/core/Debug.h"

#include <memory>
#include <sstream>
#include <stdexcept>

namespace Common {

namespace {

const char* const kTag = "[MobileNotifications] ";

// Throws instead of returning null, so a missing service takes the same catch path as a failing
// call. Call it only inside a try block.
platform::NotificationService& Service() {
    platform::NotificationService* service = platform::NotificationService::Instance();
    if (!service) throw std::runtime_error("no notification service");
    return *service;
}

} // namespace

void MobileNotifications::Awake() {
    BaseSceneComponent::Awake();
    instance = engine::Ref<MobileNotifications>(this);
}

void MobileNotifications::OnDestroy() {
    // Clears the shared reference only if it still points here: when a second module has woken
    // since, that one stays reachable.
    if (instance.Get() == this) instance = {};
}

void MobileNotifications::RegisterChannel(const std::string& id, const std::string& title,
                                          const std::string& description) {
    try {
        Service().RegisterChannel({id, title, description, 3});
    } catch (const std::exception& e) {
        FrbsCrashlytics::ReportException(e);
    }
}

std::optional<platform::LocalNotification>
MobileNotifications::BuildNotification(const NotificationConfig& request, const engine::DateTime& now) {
    // The delay doubles as the repeat interval, so zero or less is refused for a repeating
    // request. A one-off request isn't checked here.
    if (request.repeating && request.delay.Ticks() <= 0) return std::nullopt;
    platform::LocalNotification n;
    n.title = request.title;
    n.text = request.body;
    // A time equal to MinValue counts as not set. With now at 10:00:00 and a delay of 30 seconds,
    // the notification fires at 10:00:30; a set time wins over the delay.
    n.fireTime = request.time != engine::DateTime::MinValue() ? request.time : now + request.delay;
    // With no time set, a 60-second repeat built at 10:00:00 fires first at 10:01:00 and then at
    // 60-second intervals.
    if (request.repeating) n.repeatInterval = request.delay;
    n.smallIcon = request.android.smallIcon;
    n.largeIcon = request.android.largeIcon;
    // Empty custom data is left unset, which matches WasNotificationClicked, where empty data also
    // reads as none.
    if (!request.customData.empty()) n.intentData = request.customData;
    return n;
}

std::optional<std::string> MobileNotifications::ScheduleNotification(const NotificationConfig& request) {
    try {
        auto notification = BuildNotification(request, engine::DateTime::Now());
        if (!notification) {
            // It would fire again at once, for ever.
            engine::Debug::LogWarning(std::string(kTag) +
                                      "a repeating notification needs a delay above 0: " + ToString(request));
            return std::nullopt;
        }
        return std::to_string(Service().SendNotification(*notification, request.android.channelId));
    } catch (const std::exception& e) {
        FrbsCrashlytics::ReportException(e);
        return std::nullopt;
    }
}

void MobileNotifications::ClearAllScheduledNotifications() {
    try {
        Service().CancelAllScheduledNotifications();
        Service().CancelAllDisplayedNotifications();
    } catch (const std::exception&) {
    }
}

bool MobileNotifications::WasNotificationClicked(std::optional<std::string>& customData,
                                                 int* notificationId) {
    // Reset before anything can fail, so a value left from an earlier call can't be taken for this
    // opening's data.
    customData.reset();
    try {
        auto intent = Service().GetLastNotificationIntent();
        // With no opening intent, the caller's notificationId keeps whatever it held; read it only
        // after a true result.
        if (!intent) return false;
        if (notificationId) *notificationId = intent->id;
        if (intent->data && !intent->data->empty()) customData = intent->data;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int MobileNotifications::GetSDKLevel() const {
    platform::OsServices* os = platform::OsServices::Instance();
    // Without the OS service the level is 0, which IsAuthorized takes as a system older than the
    // runtime permission, so it answers true.
    return os ? os->SdkLevel() : 0;
}

std::optional<bool> MobileNotifications::IsAuthorized() const {
    if (GetSDKLevel() < PermissionSdkLevel) return true;
    platform::OsServices* os = platform::OsServices::Instance();
    return os && os->CheckPermission(Permission) == platform::PermissionStatus::Granted;
}

engine::Routine MobileNotifications::Authorize(bool, bool, bool, bool, std::function<void(bool)> action) {
    // The callback tells the player's answer, so it waits for the system's request to come back.
    auto answered = std::make_shared<bool>(true);
    platform::OsServices* os = platform::OsServices::Instance();
    if (os && !IsAuthorized().value_or(false)) {
        *answered = false;
        // The flag is shared with the callback, so it stays valid even if the answer arrives after
        // this routine has gone.
        os->RequestPermission(Permission, [answered](platform::PermissionStatus) { *answered = true; });
    }
    // One frame passes even when nothing had to be asked, so the action never runs in the same
    // step that started the routine.
    co_await engine::NextFrame{};
    const engine::WaitUntil answer([answered] { return *answered; });
    co_await answer;
    // The permission is read again instead of using the status given to the callback, so both
    // paths, asked and not asked, report from the same source.
    if (action) action(IsAuthorized().value_or(false));
}

void MobileNotifications::OpenSettings(const std::string& channelId) {
    try {
        Service().OpenNotificationSettings(channelId);
    } catch (const std::exception& e) {
        FrbsCrashlytics::ReportException(e);
    }
}

std::string MobileNotifications::ToString(const NotificationConfig& r) {
    std::ostringstream s;
    // An unset badge prints as nothing, which keeps it apart from a badge of 0. The absolute time
    // and the attachment are not part of the text.
    s << "[NotificationConfig title=\"" << r.title << "\" body=\"" << r.body << "\" delay=" << r.delay.Days()
      << "d " << r.delay.Hours() << "h " << r.delay.Minutes() << "m " << r.delay.Seconds()
      << "s repeating=" << (r.repeating ? "True" : "False")
      << " ios.badge=" << (r.ios.badge ? std::to_string(*r.ios.badge) : "")
      << " ios.categoryId=" << r.ios.categoryId
      << " ios.showInForeground=" << (r.ios.showInForeground ? "True" : "False") << " android.channelId=\""
      << r.android.channelId << "\" android.smallIcon=\"" << r.android.smallIcon << "\" android.largeIcon=\""
      << r.android.largeIcon << "\" customData=\"" << r.customData << "\"]";
    return s.str();
}

std::string MobileNotifications::ToString(const platform::LocalNotification& n) {
    return "[AndroidNotification Title=\"" + n.title + "\" Text=\"" + n.text +
           "\" FireTime=" + n.fireTime.ToIsoString() + " IntentData=\"" + n.intentData.value_or("") + "\"]";
}

} // namespace Common
