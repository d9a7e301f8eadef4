/*
 * Runs the debug overlay from creation to teardown. Awake claims the single instance, and Start
 * launches a coroutine that hooks up the events, collects the pages and registers the GUI drawer;
 * one frame later the panel is marked as set up and disabled, which is its hidden state. A second
 * coroutine polls for the opening gesture. Show and Hide form a pair around the saved time scale,
 * while Draw shows either the list or the open page. Page records are copies held in drawers_,
 * groups_ and current_, so a change to one has to be repeated in the others.
 */
#include "devtools/ControlPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/image/Texture.h"
#include "engine/ui/Input.h"
#include "engine/ui/ObjectTemplate.h"

#include <algorithm>
#include <cmath>

engine::Event<> ControlPanel::onShow, ControlPanel::onHide, ControlPanel::onChangePage;
ControlPanel* ControlPanel::instance_ = nullptr;
const ControlPanelSettings ControlPanel::defaults_{};

namespace {

// The last "::"-separated part of the component's type name.
std::string ShortTypeName(const engine::Component& component) {
    // "game::ui::AudioPage" gives "AudioPage"; a name without "::" stays whole.
    std::string name = component.TypeName();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The panel's background: a dark veil over the whole screen, so the pages read over any game screen.
const engine::Texture& Background() {
    // Built on the first call and kept; one pixel is enough, since Draw stretches it over the
    // window.
    static const engine::Texture veil = [] {
        engine::Texture t;
        t.SetPixels(1, 1, {18, 20, 28, 235});
        t.Name("ControlPanel/UI/Background");
        return t;
    }();
    return veil;
}

bool ByLabel(const ControlPanel::Drawer& a, const ControlPanel::Drawer& b) {
    return a.label < b.label;
}

} // namespace

// A panel that already exists is returned as it is, and the settings passed are then ignored.
ControlPanel* ControlPanel::Create(const ControlPanelSettings* settings) {
    if (instance_) return instance_;
    engine::GameObject* object = engine::ObjectTemplate::Instantiate(TemplatePath);
    auto* panel = object ? object->GetComponent<ControlPanel>() : nullptr;
    if (!panel) {
        engine::Debug::LogError(std::string("[ControlPanel] The template \"") + TemplatePath +
                                "\" is missing or holds no ControlPanel");
        // A template without the component would otherwise leave a stray object in the scene.
        if (object) engine::GameObject::Destroy(object);
        return nullptr;
    }
    object->Name("ControlPanel");
    panel->SetSettings(settings);
    return panel;
}

// Keeps a copy, so the caller's object may go away; null returns the panel to the defaults.
void ControlPanel::SetSettings(const ControlPanelSettings* settings) {
    if (settings)
        settings_ = *settings;
    else
        settings_.reset();
}

float ControlPanel::ButtonWidth() const {
    int columns = Settings().NumColumns;
    // With the default scroll bar the minimum is (1 - 0.075 - 0.02) / 3, about 0.302 of the
    // window. Two columns get 0.4525 each, so a row and its 0.005 gap take 0.91 and leave room for
    // the bar.
    return columns <= 1 ? 3 * MinButtonWidth() : columns == 2 ? 1.5f * MinButtonWidth() : MinButtonWidth();
}

float ControlPanel::HorizontalSpace() const {
    int columns = Settings().NumColumns;
    return columns <= 1 ? 0 : columns == 2 ? 0.005f : 0.001f;
}

engine::Vector2 ControlPanel::LayoutSize() {
    // A 400 by 800 window lays out as 540 by 960; a 1080 by 1920 window keeps its size.
    return {std::max(engine::Gui::ScreenWidth(), MinLayoutWidth),
            std::max(engine::Gui::ScreenHeight(), MinLayoutHeight)};
}

void ControlPanel::SetDrawerRect() {
    const ControlPanelSettings& s = Settings();
    engine::Vector2 layout = LayoutSize();
    // With the defaults top is 0 + 0.07 + 0.01 = 0.08, so on a layout 1920 high the page starts at
    // 153.6 and is 1766.4 high.
    float top = s.TopPadding + s.NavigationButtonHeight + s.VerticalSpace;
    drawerRect = engine::Rect(0, top * layout.y, layout.x, (1 - top - s.BottomPadding) * layout.y);
}

engine::Rect ControlPanel::VisiblePageRect() const {
    // For a 400 by 800 window and default settings the page rectangle is 540 by 883.2 at y 76.8,
    // of which 400 by 723.2 shows. The height never falls below 1, even when the navigation bar
    // fills the window.
    float bottom = Settings().BottomPadding * LayoutSize().y;
    float w = engine::Gui::ScreenWidth(), h = engine::Gui::ScreenHeight();
    return {drawerRect.x, drawerRect.y, std::min(drawerRect.width, w),
            std::max(std::min(drawerRect.height, h - bottom - drawerRect.y), 1.0f)};
}

void ControlPanel::Awake() {
    if (instance_ && instance_ != this) {
        // One panel only: two would both pause the game and restore each other's time scale.
        engine::Debug::LogError("[ControlPanel] A ControlPanel instance already exists");
        // Start returns early on this flag, so the duplicate subscribes to nothing and registers
        // no drawer. Its OnDestroy leaves instance_ alone, because that points to the first panel.
        duplicate_ = true;
        Enabled(false);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void ControlPanel::Start() {
    if (duplicate_) return;
    StartCoroutine(StartCR());
}

void ControlPanel::OnDestroy() {
    // The index stands for the event, so StartCR must push the tokens in the order show, hide,
    // page change.
    for (std::size_t i = 0; i < staticTokens_.size(); ++i)
        (i == 0 ? onShow : i == 1 ? onHide : onChangePage).Unsubscribe(staticTokens_[i]);
    staticTokens_.clear();
    if (guiToken_) engine::Gui::RemoveDrawer(guiToken_);
    guiToken_ = 0;
    if (instance_ == this) {
        // A panel destroyed while it shows must not leave the game paused. Before setup_ the
        // component is enabled without having paused anything, so there is no saved scale to put
        // back.
        if (Enabled() && setup_) engine::Time::TimeScale(timeScale_);
        instance_ = nullptr;
    }
}

engine::Routine ControlPanel::StartCR() {
    staticTokens_.push_back(onShow.Subscribe([this] { OnShow.Raise(); }));
    staticTokens_.push_back(onHide.Subscribe([this] { OnHide.Raise(); }));
    staticTokens_.push_back(onChangePage.Subscribe([this] { OnChangePage.Raise(); }));
    // Set before Search, which calls Init on the pages it finds: a page may already ask for its
    // sizes there.
    SetDrawerRect();
    Search();
    // Decided once, here: a later change of settings neither adds nor drops this subscription.
    if (!settings_ || settings_->searchOnSceneLoad)
        engine::SceneManager::sceneLoaded.Subscribe(this,
                                                    [this](engine::Scene* scene) { OnSceneLoaded(scene); });
    // Hidden, the panel takes no part in the GUI pass, which is then skipped altogether.
    guiToken_ = engine::Gui::AddDrawer([this] { Draw(); }, [this] { return setup_ && Enabled(); });
    StartCoroutine(TouchesCR());
    // During this frame the component is enabled but not set up, so Draw and Show both return at
    // once. The panel is then disabled directly rather than through Hide, which would raise events
    // and write a time scale that was never saved.
    co_await engine::NextFrame();
    setup_ = true;
    Enabled(false);
}

// Has to keep running while the component is disabled, since that is the state in which it waits
// for the gesture. The touch count must be exactly three; four fingers do not open the panel.
engine::Routine ControlPanel::TouchesCR() {
    while (true) {
        engine::Input* input = engine::Input::Instance();
        if (setup_ && !visible() && (input->TouchCount() == 3 || input->DeveloperKeyDown())) {
            Show();
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
    }
}

void ControlPanel::Show() {
    // A second Show would save the time scale 0 of the pause itself, and Hide would then leave the
    // game frozen. In order, a game running at 1.5 has 1.5 saved, stands at 0 and returns to 1.5.
    if (visible() || !setup_) return;
    SetDrawerRect();
    Enabled(true);
    timeScale_ = engine::Time::TimeScale();
    engine::Time::TimeScale(0);
    TriggerEvent(ControlPanelEvent::Show);
}

void ControlPanel::Hide() {
    if (!visible()) return;
    // Pages hear of the closing while the panel is still enabled and the game still paused. A time
    // scale set by a handler is overwritten by the next step.
    TriggerEvent(ControlPanelEvent::Hide);
    engine::Time::TimeScale(timeScale_);
    Enabled(false);
}

void ControlPanel::TriggerEvent(ControlPanelEvent e) {
    std::vector<Drawer> pages = drawers_; // a handler may search again
    // Alive is asked right before each call, because an earlier handler may have destroyed a later
    // page and the interface pointers do not follow the component's lifetime.
    for (const Drawer& d : pages)
        if (d.Alive() && d.cpEventHandler) d.cpEventHandler->OnEvent(e);
    (e == ControlPanelEvent::Show ? onShow : e == ControlPanelEvent::Hide ? onHide : onChangePage).Raise();
}

// Only adds pages: a component already listed is skipped, so repeated searches keep its label and
// group and do not call Init again.
void ControlPanel::Search() {
    bool inactive = Settings().searchInactiveObjects;
    std::vector<IControlPanelDrawer*> found = engine::FindObjectsOfType<IControlPanelDrawer>(inactive);
    for (IControlPanelDrawer* page : found) {
        auto* component = dynamic_cast<engine::Component*>(page);
        if (!component || !component->gameObject()) continue;
        bool listed = std::any_of(drawers_.begin(), drawers_.end(),
                                  [&](const Drawer& d) { return d.component.Get() == component; });
        if (listed) continue;
        Drawer d;
        d.sceneObject = component->gameObject();
        d.component = component;
        d.cpDrawer = page;
        d.cpEventHandler = dynamic_cast<IControlPanelEventHandler*>(component);
        d.name = component->gameObject()->Name();
        d.label = d.name + "\n<" + ShortTypeName(*component) + ">";
        drawers_.push_back(d);
        groups_["Common"].push_back(d);
        // Init runs once the page is in both lists, so it can set its own label or group, and
        // before the sorting below, so that label decides the page's place.
        page->Init();
    }
    for (auto& [name, pages] : groups_)
        std::sort(pages.begin(), pages.end(), ByLabel);
    std::sort(drawers_.begin(), drawers_.end(), ByLabel);
}

void ControlPanel::OnSceneLoaded(engine::Scene* /*scene*/) {
    // Pages of the scenes that went away leave the list; the open one closes with its scene.
    auto dead = [](const Drawer& d) { return !d.Alive(); };
    // The open page is dropped without a ChangePage event, and the list shows at the next pass.
    if (current_ && !current_->Alive()) current_.reset();
    std::erase_if(drawers_, dead);
    for (auto& [name, pages] : groups_)
        std::erase_if(pages, dead);
    Search();
}

// The label is stored in both lists, but the order stays as it was until the next Search sorts
// again.
void ControlPanel::SetControlPanelDrawerCustomLabel(const IControlPanelDrawer* drawer, std::string label) {
    for (Drawer& d : drawers_)
        if (d.cpDrawer == drawer) d.label = label;
    for (auto& [name, pages] : groups_)
        for (Drawer& d : pages)
            if (d.cpDrawer == drawer) d.label = label;
}

void ControlPanel::SetControlPanelDrawerGroup(const IControlPanelDrawer* drawer, const std::string& group) {
    auto it =
        std::find_if(drawers_.begin(), drawers_.end(), [&](const Drawer& d) { return d.cpDrawer == drawer; });
    if (it == drawers_.end()) return;
    for (auto& [name, pages] : groups_) {
        auto held =
            std::find_if(pages.begin(), pages.end(), [&](const Drawer& d) { return d.cpDrawer == drawer; });
        if (held != pages.end()) {
            pages.erase(held);
            // A page sits in one group at a time, so the first hit ends the loop. An emptied group
            // stays in the map and keeps its heading.
            break;
        }
    }
    // Creates the group if it is new. The copy comes from drawers_, which nothing here changes, so
    // the iterator is still valid.
    groups_[group].push_back(*it);
}

// Expects the address of the page's IControlPanelEventHandler part: with several base classes,
// other pointers to the same page can hold a different address. For an open page without a handler
// the answer is false.
bool ControlPanel::IsControlPanelDrawerCurrent(const void* drawer) const {
    return current_ && current_->cpEventHandler &&
           static_cast<const void*>(current_->cpEventHandler) == drawer;
}

// Widths are shares of the window (the list and the navigation bar fit it), heights of the layout screen.
bool ControlPanel::Button(const std::string& text, float w, float h) {
    return engine::Gui::Button(text,
                               engine::GuiOptions::Size(w * engine::Gui::ScreenWidth(), h * LayoutSize().y));
}

void ControlPanel::Open(const Drawer& drawer) {
    // Copied before the event goes out, because a handler may search and so move the entry that
    // the reference points to.
    current_ = drawer;
    pageScroll_ = {};
    TriggerEvent(ControlPanelEvent::ChangePage);
}

void ControlPanel::Draw() {
    // drawing_ stops a page that triggers another GUI pass from entering Draw again.
    if (!setup_ || !Enabled() || drawing_) return;
    drawing_ = true;
    const ControlPanelSettings& s = Settings();
    float W = engine::Gui::ScreenWidth(), H = LayoutSize().y;
    SetDrawerRect();
    engine::Gui::Enabled(true);
    engine::Gui::ScrollBarWidth(s.ScrollBarSize * W);
    engine::Gui::DrawTexture(engine::Rect(0, 0, W, engine::Gui::ScreenHeight()), Background());
    engine::Gui::Space(s.TopPadding * H);

    // Navigation bar
    engine::Gui::BeginHorizontal();
    // Font sizes are cut to whole pixels: 0.07 * 0.65 * 1920 = 87.36 becomes 87.
    engine::Gui::FontSize(std::trunc(NavigationFontSize() * H));
    engine::Gui::TextColor(engine::Color::White());
    bool hide = Button("HIDE", NavigationButtonWidth(), s.NavigationButtonHeight);
    // Shown only with a page open; the two buttons together take 0.994 of the window's width.
    bool back = current_ && Button("BACK", NavigationButtonWidth(), s.NavigationButtonHeight);
    engine::Gui::EndHorizontal();
    engine::Gui::Space(s.VerticalSpace * H);

    if (current_ && current_->Alive()) {
        engine::Gui::FontSize(std::trunc(H * 0.015f));
        // The page lays out on its whole rectangle; the window shows what fits and scrolls to the rest.
        pageScroll_ = engine::Gui::BeginScrollArea(VisiblePageRect(), pageScroll_);
        // The page may call BackToTopMenu while it draws, which empties current_; nothing after
        // this line in the pass relies on it.
        IControlPanelDrawer* page = current_->cpDrawer;
        page->Draw(drawerRect);
        engine::Gui::EndScrollArea();
    } else {
        float height = VisiblePageRect().height;
        scrollPos_ = engine::Gui::BeginScrollView(scrollPos_, engine::GuiOptions::Size(W, height));
        if (!s.showGroups) {
            engine::Gui::FontSize(std::trunc(s.FontSize * H));
            DrawPageGrid(drawers_);
        } else {
            for (auto& [name, pages] : groups_) {
                std::erase_if(pages, [](const Drawer& d) { return !d.Alive(); });
                engine::Gui::FontSize(std::trunc(s.FontSize * H * 1.75f));
                engine::Gui::TextColor(engine::Color(1, 0.92156863f, 0.015686275f, 1));
                if (Button("[" + name + "]", 3 * MinButtonWidth(), 1.25f * s.ButtonHeight)) {
                    // Pressing the open group's heading closes it, and pressing another switches
                    // to that one, so at most one group is open. The check below sees the new
                    // value in the same pass.
                    if (currentGroupName_ == name)
                        currentGroupName_.reset();
                    else
                        currentGroupName_ = name;
                }
                engine::Gui::Space(s.VerticalSpace * H);
                if (currentGroupName_ == name) {
                    engine::Gui::FontSize(std::trunc(s.FontSize * H));
                    engine::Gui::TextColor(engine::Color::White());
                    DrawPageGrid(pages);
                    engine::Gui::Space(s.VerticalSpace * H);
                }
            }
        }
        engine::Gui::EndScrollView();
    }
    drawing_ = false;

    // The buttons act after the pass laid everything out, so the layout never changes under a page.
    if (hide) {
        // Hide does nothing on a disabled panel, so one that was disabled during this pass is
        // enabled again to go through the whole closing.
        if (!Enabled()) {
            engine::Debug::LogWarning("[ControlPanel] CONTROLS PANELS: Not enabled, but showing???");
            Enabled(true);
        }
        Hide();
    } else if (back) {
        current_.reset();
        pageScroll_ = {};
        TriggerEvent(ControlPanelEvent::ChangePage);
    }
}

void ControlPanel::DrawPageGrid(const std::vector<Drawer>& pages) {
    const ControlPanelSettings& s = Settings();
    float W = engine::Gui::ScreenWidth(), H = LayoutSize().y;
    // At least 1, since a column count of 0 would make the modulo below divide by zero.
    int columns = std::max(1, s.NumColumns);
    const Drawer* chosen = nullptr;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        int column = static_cast<int>(i % columns);
        if (column == 0) engine::Gui::BeginHorizontal();
        // The choice is only noted here: opening a page runs handlers that may change this very
        // list while the loop walks it.
        if (Button(pages[i].label, ButtonWidth(), s.ButtonHeight) && pages[i].Alive()) chosen = &pages[i];
        if (column == columns - 1) {
            engine::Gui::EndHorizontal();
            engine::Gui::Space(s.VerticalSpace * H);
        } else {
            engine::Gui::Space(HorizontalSpace() * W);
        }
    }
    // Closes a row left incomplete: five pages in two columns leave 5 % 2 = 1 button in the third
    // row. Full rows were closed in the loop.
    if (!pages.empty() && pages.size() % columns != 0) engine::Gui::EndHorizontal();
    if (chosen) Open(*chosen);
}
