#pragma once
// Load settings for trying the cross-promotion screen from the control panel: "Load" loads it with these
// settings, "Show" shows it once loaded.
#include "devtools/IControlPanelDrawer.h"
#include "online/MoreGames.h"

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

class MoreGamesDev : public engine::Component, public IControlPanelDrawer {
public:
    bool live = false;
    // This game's catalogue id.
    std::string gameId = "pgrd";
    std::string language = "English";
    bool setBackgroundColor = false;
    engine::Color backgroundColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string localJson;                     // not read
    std::vector<std::string> installedGameIds; // not read

    void InitConfig(MoreGames::Config& config) const;

    static bool Debug_IsLoading() { return MoreGames::IsLoading(); }
    static bool Debug_IsLoaded() { return MoreGames::IsLoaded(); }
    static bool Debug_IsVisible() { return MoreGames::IsVisible(); }
    static bool Debug_CanLoad() { return !MoreGames::IsLoading() && !MoreGames::IsLoaded(); }
    static bool Debug_CanShow() { return MoreGames::IsLoaded() && !MoreGames::IsVisible(); }
    bool Debug_Load() const;
    static bool Debug_Show() { return MoreGames::Show(); }

    void Init() override {}
    void Draw(const engine::Rect& rect) override;
};
