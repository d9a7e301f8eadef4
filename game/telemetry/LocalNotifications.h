#pragma once
// The game's reminders. At start it registers the channel, checks whether the app was opened from a
// reminder and runs the permission flow (our explainer, then the system's request). Every focus loss
// schedules the whole set; every return cancels it and reports an opening reminder, once per reminder.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class LocalNotifications : public Singleton<LocalNotifications>, public IControlPanelDrawer {
public:
    static constexpr const char* ChannelId = "default";
    static constexpr const char* GameSaveKey = "LocalNotifications";
    static constexpr int MaxPopupCount = 5;
    // Waits for the analytics platform on a cold start, in unscaled seconds.
    static constexpr float MaxAnalyticsWait = 10.0f;

    struct Config {
        int minPuzzles = 0;
        std::vector<int> comeBackDays{2, 3};
        std::vector<int> comeBackRewardDays{7, 14, 21, 28, 42, 56, 70, 84, 112, 140};
        int supportSeconds = 30;
    };

    class GameSaveData : public GameSaveObject {
    public:
        std::vector<int> notifications;
        int chapter = 0;
        int popupCount = 0;
        bool hasCalledRegister = false;
        template <class V> void Fields(V& v) {
            v("notifications", notifications);
            v("chapter", chapter);
            v("popupCount", popupCount);
            v("hasCalledRegister", hasCalledRegister);
        }
    };

    // What the game's own reminders depend on, read from the managers at a focus loss.
    struct State {
        int tokens = 0, freeTokenThreshold = 0, secondsToNextToken = 0, freeTokenWait = 0;
        int unreadSupportMessages = 0;
        int splitWordChapter = 1;
        int comeBackCoinReward = 0;
        int stickerGroupsWaiting = 0;
        bool puzzleOpenedReminder = false;
        int wotdDay = 1;
        bool wotdComplete = false;
        int wotdRewardToday = 0, wotdRewardTomorrow = 0;
        int currentChapter = 1, chapterCount = 0;
    };
    struct Reminder {
        std::string textId;
        std::optional<int> argument; // the text's {0}
        std::string customData;
        engine::DateTime when;
    };
    // The game's reminders at `now`, in the order they are scheduled (after the providers' entries).
    static std::vector<Reminder> BuildReminders(const Config& config, const State& state,
                                                const engine::DateTime& now);
    static engine::DateTime NextDayTime(const engine::DateTime& now);
    static std::optional<engine::DateTime> EveningTime(const engine::DateTime& now);

    enum class PermissionStep { Register, Popup };
    static PermissionStep DecidePermissionStep(const std::string& firstLaunchVersion,
                                               const GameSaveData& data);
    // Dotted version numbers, compared part by part ("1.10" is above "1.9").
    static bool VersionLess(const std::string& a, const std::string& b);

    // The event an opening notification is reported as, and its "Data" (plain text only).
    struct ClickEvent {
        std::string name;
        std::optional<std::string> data;
    };
    static ClickEvent ClassifyClick(const std::optional<std::string>& customData);

    const std::shared_ptr<GameSaveData>& gameSaveData() const { return data; }
    const Config& config() const { return config_; }
    bool registeredForNotifications() const { return registered; }

    void ScheduleNotification(const engine::DateTime& when, const std::string& message,
                              const std::string& customData);
    void ScheduleNotification(double delayInSeconds, const std::string& message,
                              const std::string& customData);
    void ScheduleNotifications();
    void CancelAllScheduled();
    engine::Routine CheckWasNotificationClicked(bool startup);
    void RegisterForNotifications();
    void ShowPopup();
    bool CanShowPopup() const { return true; }
    bool CanSchedulePuzzleOpenedNotification() const;

    void Start() override;
    // ---- Debug page: the save record as JSON ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine StartCR();
    engine::Routine PopupCR();
    engine::Routine RegisterLaterCR(float seconds);
    State ReadState() const;
    void Save();

    std::shared_ptr<GameSaveData> data = std::make_shared<GameSaveData>();
    Config config_;
    bool registered = false;
    // Notification ids already reported this run: the launch intent keeps answering.
    std::set<int> reported;
};
