// The notification module's debug page: the permission asked for, test notifications of every kind
// scheduled, and whether the game was opened from one.
#include "telemetry/MobileNotifications.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/io/Folders.h"

#include <functional>
#include <utility>
#include <vector>

namespace Common {

void MobileNotifications::OnApplicationFocus(bool focused) {
    // Only a return to the front matters, since the player may have changed the permission in the
    // system settings meanwhile.
    if (focused) StartCoroutine(CheckIsAuthorizedLaterCR());
}

engine::Routine MobileNotifications::CheckIsAuthorizedLaterCR() {
    // Real time, so the wait also ends while the game's time scale is 0.
    const engine::WaitForSecondsRealtime wait(1.0f);
    co_await wait;
    Debug_CheckIsAuthorized();
}

void MobileNotifications::Debug_CheckIsAuthorized() {
    // Drawn in frame 500, the page counts as showing in frames 500 and 501 but not in 502. The
    // starting value of -2 keeps a page that was never drawn out of it, even in frame 0: 0 - (-2)
    // is 2.
    if (engine::Time::FrameCount() - drawnFrame_ <= 1) isAuthorized_ = IsAuthorized();
}

void MobileNotifications::Debug_Authorize(bool silent) {
    StartCoroutine(Debug_AuthorizeCR(silent));
}

engine::Routine MobileNotifications::Debug_AuthorizeCR(bool silent) {
    // Set before the request goes out, because Draw disables both authorize buttons while it
    // holds. The callback clears it once the answer is in.
    isAuthorizing_ = true;
    // The callback may run after the module is destroyed, so it goes through a reference it can
    // test instead of a bare this.
    engine::Ref<MobileNotifications> self(this);
    engine::Routine asking = Authorize(!silent, !silent, !silent, false, [self](bool granted) {
        if (!self) return;
        self->isAuthorizing_ = false;
        self->isAuthorized_ = granted;
    });
    co_await std::move(asking);
}

void MobileNotifications::Debug_TriggerNotification(int seconds, std::optional<int> badge,
                                                    const std::string& categoryId, const std::string& title,
                                                    const std::string& body, bool showInForeground,
                                                    const std::string& attachment, bool repeating) {
    NotificationConfig request;
    // For a repeating test the same value is also the interval, so it must be above 0 or the
    // request is refused.
    request.delay = engine::TimeSpan::FromSeconds(seconds);
    engine::DateTime now = engine::DateTime::Now();
    // A given title wins, then the repeat text, then the one-off text with the expected moment.
    // That moment comes from the clock read above, while BuildNotification reads the clock again,
    // so the two can differ slightly.
    if (!title.empty())
        request.title = title;
    else if (repeating)
        request.title = engine::Format("Scheduled to repeat every {0} seconds.", seconds);
    else
        request.title =
            engine::Format("Scheduled for {0} seconds: {1}", seconds, (now + request.delay).ToString());
    request.body = !body.empty() ? body : "Scheduled at: " + now.ToString();
    request.customData = "CUSTOM DATA";
    // The same id as LocalNotifications::ChannelId, so tests go out on the channel of the game's
    // own reminders.
    request.android.channelId = "default";
    // BuildNotification doesn't read the ios fields. The badge, category and foreground values
    // show up in the page's text through ToString.
    request.ios.badge = badge;
    request.ios.categoryId = categoryId;
    request.ios.showInForeground = showInForeground;
    request.ios.attachment = attachment;
    request.repeating = repeating;
    ScheduleNotification(request);
    // Shows the request as built here, whatever ScheduleNotification returned.
    info_ = ToString(request);
}

void MobileNotifications::Debug_CheckIfNotificationWasClicked() {
    std::optional<std::string> data;
    // The call in the condition finishes before either text is built, so data is already filled in
    // when it is read. An opening without data shows as "null".
    info_ = WasNotificationClicked(data) ? "Notification was clicked and data=" + data.value_or("null")
                                         : "Notification was not clicked";
}

void MobileNotifications::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    // Stamped on each draw; this is what Debug_CheckIsAuthorized compares with to tell whether the
    // page is showing.
    drawnFrame_ = engine::Time::FrameCount();
    const float row = rect.height * 0.05f;
    const GuiOptions half = GuiOptions::Size(rect.width / 2, row);
    const GuiOptions third = GuiOptions::Size(rect.width / 3, row);
    const std::string assets = engine::Folders::StreamingAssetsPath().string();
    Gui::BeginArea(rect);
    Gui::Space(row / 2);
    // Three states: N/A means no check or answer has come in yet, which is different from a
    // refusal.
    Gui::Label(engine::Format("Authorized: {0}",
                              isAuthorized_ ? (*isAuthorized_ ? "True" : "False") : std::string("N/A")),
               GuiOptions::Width(rect.width));
    Gui::Label(engine::Format("Badge: {0}", GetBadge()), GuiOptions::Width(rect.width));

    Gui::BeginHorizontal();
    // The enabled state holds for the controls drawn after it, so each change is followed by a
    // switch back to true before unrelated controls.
    Gui::Enabled(!isAuthorizing_);
    if (Gui::Button("Authorize (all)", half)) Debug_Authorize(false);
    if (Gui::Button("Authorize (silent)", half)) Debug_Authorize(true);
    Gui::Enabled(true);
    Gui::EndHorizontal();

    // The badge is the other platform's: nothing here changes it.
    Gui::BeginHorizontal();
    Gui::Enabled(false);
    Gui::Button("Clear badge", third);
    Gui::Button("Decrement badge", third);
    Gui::Enabled(true);
    Gui::Button("Increment badge", third);
    Gui::EndHorizontal();

    // An unchecked permission counts as not granted, so the test buttons stay disabled until a
    // check or an authorize answer says true.
    const bool authorized = isAuthorized_.value_or(false);
    using Trigger = std::pair<const char*, std::function<void()>>;
    // Order is layout: neighbours share a row, so inserting one entry shifts the pairing of those
    // after it. GetBadge is 0 on this platform, so "badge +1" asks for 1, the same as "badge 1".
    const std::vector<Trigger> pairs = {
        {"Trigger (10s)", [this] { Debug_TriggerNotification(10); }},
        {"Trigger (30s)", [this] { Debug_TriggerNotification(30); }},
        {"Trigger repeating (60s)",
         [this] { Debug_TriggerNotification(60, {}, {}, {}, {}, false, {}, true); }},
        {"Trigger repeating (1 hour)",
         [this] { Debug_TriggerNotification(3'600, {}, {}, {}, {}, false, {}, true); }},
        {"Trigger (10s) badge 0", [this] { Debug_TriggerNotification(10, 0); }},
        {"Trigger (10s) badge 1", [this] { Debug_TriggerNotification(10, 1); }},
        {"Trigger (10s) badge +1", [this] { Debug_TriggerNotification(10, GetBadge() + 1); }},
        {"Trigger (10s) foreground", [this] { Debug_TriggerNotification(10, {}, {}, {}, {}, true); }},
        {"Trigger (10s) (OptionsCategory)",
         [this] { Debug_TriggerNotification(10, {}, "OptionsCategory", {}, "Drag down for actions."); }},
        {"Trigger (10s) (TextCategory)",
         [this] { Debug_TriggerNotification(10, {}, "TextCategory", {}, "Drag down for text entry."); }},
    };
    // The path goes into ios.attachment, which BuildNotification doesn't use, so here these arrive
    // as plain text notifications.
    const std::vector<Trigger> attachments = {
        {"Trigger (10s) image",
         [this, assets] {
             Debug_TriggerNotification(10, {}, {}, {}, "Image attached\nDrag down to view", false,
                                       "file://" + assets + "/Image.jpg");
         }},
        {"Trigger (10s) audio",
         [this, assets] {
             Debug_TriggerNotification(10, {}, {}, {}, "Audio attached\nDrag down to listen", false,
                                       "file://" + assets + "/Audio.wav");
         }},
        {"Trigger (10s) video",
         [this, assets] {
             Debug_TriggerNotification(10, {}, {}, {}, "Video attached\nDrag down to watch", false,
                                       "file://" + assets + "/Video.mp4");
         }},
    };
    Gui::Enabled(authorized);
    // Two buttons to a row: the ten entries give five rows. The second bound on j covers an odd
    // count, where the last row holds a single button.
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        Gui::BeginHorizontal();
        for (std::size_t j = i; j < i + 2 && j < pairs.size(); ++j)
            if (Gui::Button(pairs[j].first, half)) pairs[j].second();
        Gui::EndHorizontal();
    }
    Gui::BeginHorizontal();
    // Each button takes a third of the width, so three fill the row exactly; a fourth would need a
    // row of its own.
    for (const auto& [label, act] : attachments)
        if (Gui::Button(label, third)) act();
    Gui::EndHorizontal();
    Gui::Enabled(true);

    // Outside the disabled block, since looking for an opening intent doesn't depend on the
    // permission state.
    if (Gui::Button("Was clicked?", half)) Debug_CheckIfNotificationWasClicked();
    Gui::Box(info_, GuiOptions::Size(rect.width, rect.height / 2));
    Gui::EndArea();
}

} // namespace Common
