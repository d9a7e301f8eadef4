#pragma once
// A timed currency sale: on from Begin until its end time (saved), off after End. The shop, the
// offer-wall promotion and the split-word video offer read isOn; the sale's own popup and offers are not
// in this game yet, so nothing begins one but the debug page.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"
#include "telemetry/NotificationAssistant.h"

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <memory>
#include <optional>
#include <vector>

class Sale : public Singleton<Sale>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "Sale";
    static constexpr int DurationHours = 24;
    // How long before the sale's end its reminder fires.
    static constexpr int NotificationMinutes = 60;

    class GameSaveData : public GameSaveObject {
    public:
        engine::DateTime endTime; // 0 ticks: no sale was ever on
        template <class V> void Fields(V& v) { v("endTime", endTime); }
    };

    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();

    // False without the manager.
    static bool isOn();
    // Zero while no sale is on.
    engine::TimeSpan timeRemaining() const;
    void Begin();
    void End();
    // The reminder provider: while a sale is on and its end minus NotificationMinutes lies ahead, one
    // "sale_ending_soon" at that time; otherwise none.
    std::optional<std::vector<NotificationAssistant::ScheduleInfo>> ScheduleNotifications() const;

    void Start() override;

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    void Debug_EndInSeconds(int seconds);

private:
    void Save();
};
