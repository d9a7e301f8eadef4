#pragma once
// Our module over the phone's local-notification service: channels, notifications from a
// platform-neutral request, cancelling, whether the app was opened from a notification, and the
// notification permission. Operations of the other mobile platform are present and do nothing.
#include "devtools/DevLogger.h"
#include "devtools/IControlPanelDrawer.h"
#include "foundation/BaseSceneComponent.h"

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
struct LocalNotification;
}

namespace Common {

class MobileNotifications : public BaseSceneComponent, public IControlPanelDrawer {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"MobileNotifications"};
    enum class AuthorizationStatus { Authorized = 0, Denied = 1, NotDetermined = 2 };

    // The level that brought the runtime notification permission.
    static constexpr int PermissionSdkLevel = 33;
    static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";

    struct NotificationConfig {
        struct IOS {
            std::optional<int> badge;
            bool showInForeground = false;
            std::string categoryId, attachment;
        };
        struct Android {
            std::string channelId, smallIcon, largeIcon;
        };
        std::string title, body;
        engine::TimeSpan delay; // from now; also the repeat interval
        engine::DateTime time;  // used instead of delay when set
        bool repeating = false;
        std::string customData;
        IOS ios;
        Android android;
    };

    static MobileNotifications* Instance() { return instance.Get(); }

    std::string DeviceToken() const { return {}; }

    void RegisterChannel(const std::string& id, const std::string& title, const std::string& description);
    // The service's id in decimal, or none on failure.
    std::optional<std::string> ScheduleNotification(const NotificationConfig& request);
    void ClearAllScheduledNotifications();
    // `notificationId`, when given, receives the opening notification's service id.
    bool WasNotificationClicked(std::optional<std::string>& customData, int* notificationId = nullptr);
    std::optional<bool> IsAuthorized() const;
    int GetSDKLevel() const;
    // Asks for the permission when it isn't granted, waits a frame and for the system's answer, and calls
    // back with whether it is granted.
    engine::Routine Authorize(bool alert, bool badge, bool sound, bool remote,
                              std::function<void(bool)> action = {});
    void OpenSettings(const std::string& channelId);

    void AddCategoryWithActions(const std::string&, const std::vector<std::pair<std::string, std::string>>&) {
    }
    void AddCategoryWithTextInputAction(const std::string&, const std::string&, const std::string&) {}
    void RemoveAllDeliveredNotifications() {}
    void SetBadge(int) {}
    int GetBadge() const { return 0; }
    std::optional<std::string> GetLastRespondedNotificationAction() const { return std::nullopt; }
    std::optional<std::string> GetLastRespondedNotificationUserText() const { return std::nullopt; }

    // The service notification a request becomes at `now` (refused: a repeat of no length).
    static std::optional<platform::LocalNotification> BuildNotification(const NotificationConfig& request,
                                                                        const engine::DateTime& now);
    static std::string ToString(const NotificationConfig& request);
    static std::string ToString(const platform::LocalNotification& notification);

    void Awake() override;
    void OnDestroy() override;
    // Back in front: the debug page's permission state is refreshed a second later.
    void OnApplicationFocus(bool focused) override;

    // ---- Debug page: ask for the permission, schedule test notifications, see an opening ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    // The page's result line, and the permission state it last saw (none until checked).
    const std::string& info() const { return info_; }
    std::optional<bool> isAuthorized() const { return isAuthorized_; }
    bool isAuthorizing() const { return isAuthorizing_; }
    void Debug_Log(const std::string& text) { info_ = text; }
    void Debug_Authorize(bool silent);
    // Schedules a test notification after `seconds` and shows its request on the page.
    void Debug_TriggerNotification(int seconds, std::optional<int> badge = std::nullopt,
                                   const std::string& categoryId = {}, const std::string& title = {},
                                   const std::string& body = {}, bool showInForeground = false,
                                   const std::string& attachment = {}, bool repeating = false);
    void Debug_CheckIfNotificationWasClicked();
    // Refreshes the page's permission state, only while the page shows.
    void Debug_CheckIsAuthorized();
    void Debug_DumpScheduledNotifications() {}
    void Debug_DumpDeliveredNotifications() {}
    void Debug_DumpSettings() {}

private:
    engine::Routine Debug_AuthorizeCR(bool silent);
    engine::Routine CheckIsAuthorizedLaterCR();

    std::string info_;
    bool isAuthorizing_ = false;
    std::optional<bool> isAuthorized_;
    // The frame the page was last drawn in: it shows while that is the last frame or this one.
    std::int64_t drawnFrame_ = -2;
    static inline engine::Ref<MobileNotifications> instance;
};

} // namespace Common
