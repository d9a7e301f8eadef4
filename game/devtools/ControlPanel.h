#pragma once
// The testers' debug overlay, in development builds: lists every page (a component implementing
// IControlPanelDrawer) of the loaded scenes as a grid of buttons and draws the chosen page over the
// whole screen with the immediate-mode GUI. While it shows, the game is paused (time scale 0) and the
// game's UI gets no taps. F12 or three fingers down open it; "HIDE" closes it, "BACK" returns to the list.
// There is one panel: a second one logs an error and removes itself.
#include "devtools/ControlPanelSettings.h"
#include "devtools/IControlPanelDrawer.h"
#include "devtools/IControlPanelEventHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiOptions.h"

#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class ControlPanel : public engine::Component {
public:
    static constexpr const char* TemplatePath = "ControlPanel/ControlPanel";

    // One listed page.
    struct Drawer {
        engine::Ref<engine::GameObject> sceneObject;
        engine::Ref<engine::Component> component;
        IControlPanelDrawer* cpDrawer = nullptr;
        IControlPanelEventHandler* cpEventHandler = nullptr;
        std::string name;
        std::string label; // "<object name>\n<<type>>"
        bool Alive() const { return static_cast<bool>(component); }
    };

    // Raised after the pages heard of the event; they outlive any panel.
    static engine::Event<> onShow, onHide, onChangePage;
    static ControlPanel* Instance() { return instance_; }

    // Instantiates the panel's template (or returns the panel there already is); null when the template
    // is missing (logged).
    static ControlPanel* Create(const ControlPanelSettings* settings = nullptr);

    void Show();
    void Hide();
    void BackToTopMenu() { current_.reset(); }
    void Search();
    void SetControlPanelDrawerCustomLabel(const IControlPanelDrawer* drawer, std::string label);
    void SetControlPanelDrawerGroup(const IControlPanelDrawer* drawer, const std::string& group);
    bool IsControlPanelDrawerCurrent(const void* drawer) const;
    template <class T> bool DoesControlPanelDrawerExist() const {
        for (const Drawer& d : drawers_)
            if (d.cpDrawer && typeid(*d.cpDrawer) == typeid(T)) return true;
        return false;
    }

    bool visible() const { return Enabled(); }
    const Drawer* currentDrawer() const { return current_ ? &*current_ : nullptr; }
    const std::vector<Drawer>& Drawers() const { return drawers_; }
    const std::map<std::string, std::vector<Drawer>>& Groups() const { return groups_; }
    bool IsSetUp() const { return setup_; }

    // Sizes, from the settings or their defaults (shares of the screen).
    const ControlPanelSettings& Settings() const { return settings_ ? *settings_ : defaults_; }
    void SetSettings(const ControlPanelSettings* settings);
    float MinButtonWidth() const { return (1 - Settings().ScrollBarSize - 0.02f) / 3; }
    float ButtonWidth() const;
    float HorizontalSpace() const;
    float NavigationButtonWidth() const { return 0.497f; }
    float NavigationFontSize() const { return Settings().NavigationButtonHeight * 0.65f; }
    // The panel lays out on a screen at least as large as the window it was made for, so its text stays
    // readable in a small window; what lies beyond the window scrolls. The fractions above are of this.
    static constexpr float MinLayoutWidth = 540, MinLayoutHeight = 960;
    static engine::Vector2 LayoutSize();
    // The page rectangle, on the layout screen (pages size themselves as shares of it).
    void SetDrawerRect();
    // The part of the page rectangle that the window shows.
    engine::Rect VisiblePageRect() const;

    engine::Rect drawerRect;
    // The panel's own scene events, raised from the static ones.
    engine::Event<> OnShow, OnHide, OnChangePage;

    template <class V> void Fields(V& /*v*/) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartCR();
    engine::Routine TouchesCR();
    void TriggerEvent(ControlPanelEvent e);
    void OnSceneLoaded(engine::Scene* scene);
    void Draw();
    void DrawPageGrid(const std::vector<Drawer>& pages);
    void Open(const Drawer& drawer);
    bool Button(const std::string& text, float w, float h);

    static ControlPanel* instance_;
    static const ControlPanelSettings defaults_;
    std::optional<ControlPanelSettings> settings_;
    float timeScale_ = 1;
    engine::Vector2 scrollPos_;
    engine::Vector2 pageScroll_; // of the open page, back at the top whenever another opens
    bool setup_ = false;
    bool duplicate_ = false;
    std::vector<Drawer> drawers_;
    std::map<std::string, std::vector<Drawer>> groups_;
    std::optional<std::string> currentGroupName_;
    std::optional<Drawer> current_;
    std::vector<engine::EventToken> staticTokens_;
    engine::GuiDrawerToken guiToken_ = 0;
    bool drawing_ = false;
};
