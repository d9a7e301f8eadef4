/*
 * Runs the registered drawers for one pass and turns their calls into Dear ImGui widgets. A shared
 * `pass` holds the context, the open layout scopes and the drawing state; RunDrawers prepares it
 * for each drawer and drops the context and scopes at the end, which is how a call outside a pass
 * is noticed. A typical control checks the pass, opens a Control guard that places and styles it,
 * measures its text, submits the widget and records its rectangle. Begin calls push a scope, End
 * calls pop it, and scopes a drawer leaves open are closed after it. This state has no locking, so
 * the calls belong on one thread.
 */
#include "engine/gui/Gui.h"

#include "engine/core/Debug.h"
#include "engine/gui/GuiContext.h"
#include "engine/image/Texture.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

constexpr float kDefaultFontSize = 14.0f;
constexpr float kBoxPadding = 4.0f;

// One open layout level. `count` tells the first control of a row from the later ones, which must
// continue the line. `savedCursor` matters to an Area alone: it is where the surrounding layout
// resumes.
struct Scope {
    enum Kind { Screen, Horizontal, Area, ScrollView } kind;
    int count = 0;
    // The -1 is also what ImGui::SameLine takes to mean the style's usual spacing, so a row
    // without a Space needs no special case.
    float gap = -1; // a Space asked for before the next control of a row: the gap itself, in pixels
    ImVec2 savedCursor{};
};

// The first scope is the Screen one and stays until the pass ends, so code that has got past
// InPass may call scopes.back() freely.
struct Pass {
    GuiContext* context = nullptr;
    std::vector<Scope> scopes;
    bool enabled = true;
    float fontSize = kDefaultFontSize;
    Color textColor = Color::White();
    // Counts controls and areas through the whole pass and feeds their ImGui ids. A widget keeps
    // its ImGui state (focus, drag, scroll) from pass to pass as long as the same number of them
    // comes before it.
    int sequence = 0;
};
Pass pass;

// The functions sit behind shared pointers so that RunDrawers' copy of the list shares them: state
// inside a drawer's closure carries over to the next pass, and a drawer that removes itself while
// running isn't destroyed under its own feet.
struct Drawer {
    GuiDrawerToken token;
    std::shared_ptr<std::function<void()>> draw;
    std::shared_ptr<std::function<bool()>> shown; // null: always shown

    bool Shown() const { return !shown || (*shown)(); }
};
std::vector<Drawer> drawers;
GuiDrawerToken lastToken = 0;

bool InPass(const char* call) {
    if (pass.context) return true;
#if PICTOGRID_DEVELOPMENT_BUILD
    Debug::Assert(false, std::string("[Gui] ") + call + " called outside a GUI pass");
#else
    (void)call;
#endif
    return false;
}

// Id of a child region, from the control's place in the pass (ids are per window, so it is made here).
ImGuiID ChildId(int sequence) {
    ImGui::PushID(sequence);
    ImGuiID id = ImGui::GetID("##child");
    ImGui::PopID();
    return id;
}

bool Horizontal() {
    return pass.scopes.back().kind == Scope::Horizontal;
}

// Takes the baked font nearest the pass's font size and sets the current window's font scale so text
// comes out at that size exactly. Pair with ImGui::PopFont.
void ApplyFontSize() {
    // The font is pushed before the scale is set, as ImGui multiplies the two. It also multiplies
    // in the parent window's scale, hence the division: 21 pixels from a 20-pixel bake needs 1.05,
    // but inside a child whose parent already stands at 1.05 it needs 1.
    ImFont* font = pass.context->FontFor(pass.fontSize);
    ImGui::PushFont(font);
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    float parent = window->ParentWindow ? window->ParentWindow->FontWindowScale : 1.0f;
    ImGui::SetWindowFontScale(pass.fontSize / (font->FontSize * parent));
}

// Everything one control needs around it: its place in a row, a unique id, font, colour and enabled state.
class Control {
public:
    // Must come after InPass, since it reads the innermost scope, and before any text is measured,
    // since TextSize uses the font pushed here.
    Control() {
        Scope& scope = pass.scopes.back();
        // Has to precede the widget: ImGui moves to a new line after every item, and SameLine
        // takes that back. The first control of a row has nothing to continue.
        if (scope.kind == Scope::Horizontal && scope.count > 0) ImGui::SameLine(0, scope.gap);
        // The gap is used up by this control; left in place it would spread to the rest of the
        // row.
        scope.gap = -1;
        ++scope.count;
        ImGui::PushID(++pass.sequence);
        ApplyFontSize();
        ImGui::PushStyleColor(ImGuiCol_Text,
                              ImVec4(pass.textColor.r, pass.textColor.g, pass.textColor.b, pass.textColor.a));
        ImGui::BeginDisabled(!pass.enabled);
    }
    // Undoes the constructor's pushes in reverse. As a destructor it also runs when a control
    // returns early or throws, so ImGui's stacks stay balanced.
    ~Control() {
        ImGui::EndDisabled();
        ImGui::PopStyleColor();
        ImGui::PopFont();
        ImGui::PopID();
    }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
};

// Width for a control: fixed, or the rest of the column, or (in a row) what its content needs.
float Width(const GuiOptions& o, float content) {
    // The space left can be zero or negative in a narrow region, so it is held to 1. The minimum
    // applies to all three cases: a 50-pixel text in a row with minWidth 80 gives 80.
    float w = o.width > 0    ? o.width
              : Horizontal() ? content
                             : std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    return std::max(w, o.minWidth);
}
// Unlike the width, an unset height never stretches to fill the region; it comes from the content.
float Height(const GuiOptions& o, float content) {
    return std::max(o.height > 0 ? o.height : content, o.minHeight);
}

// Screen rectangle of the item submitted last, so call it before anything else is submitted.
Rect ItemRect() {
    ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Notes the control in the context's list for this pass, which GuiContext::Find searches by text.
// The text is copied, so the caller's view needn't outlive the call.
void Record(GuiItem::Kind kind, std::string_view text, Rect rect, bool selected = false) {
    pass.context->Record({kind, std::string(text), rect, pass.enabled, selected});
}

// Measures at the current font and scale. The `false` counts text after "##" too, and a negative
// wrap keeps it on one line.
ImVec2 TextSize(std::string_view text, float wrap = -1.0f) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, wrap);
}

// Closes the innermost scope first, as ImGui demands of nested groups and children. A child must
// be ended even when it was clipped away, so nothing here depends on what BeginChild returned.
void CloseScopesDownTo(std::size_t depth) {
    while (pass.scopes.size() > depth) {
        Scope s = pass.scopes.back();
        pass.scopes.pop_back();
        if (s.kind == Scope::Horizontal) {
            ImGui::EndGroup();
        } else {
            ImGui::EndChild();
            // EndChild has made the parent window current again and moved its cursor past the
            // child; putting the cursor back is what keeps an area out of the surrounding layout.
            // A ScrollView skips this, so later controls follow below it.
            if (s.kind == Scope::Area) ImGui::SetCursorScreenPos(s.savedCursor);
        }
    }
}

bool PopScope(Scope::Kind kind, const char* call) {
    if (!InPass(call)) return false;
    // The Screen scope can't be popped. On a mismatch nothing is closed; the open scopes wait for
    // their own End or for the end of the drawer.
    if (pass.scopes.size() <= 1 || pass.scopes.back().kind != kind) {
        Debug::Assert(false, std::string("[Gui] ") + call + " without its matching Begin");
        return false;
    }
    CloseScopesDownTo(pass.scopes.size() - 1);
    return true;
}

// Buttons side by side in one group; the chosen one drawn pressed.
int ButtonRow(int selected, const std::vector<std::string>& texts, int first, int count, float cellWidth,
              float cellHeight) {
    int result = selected;
    for (int i = first; i < first + count; ++i) {
        if (i > first) ImGui::SameLine();
        // The index runs over the whole grid, not the row, so buttons with equal texts still get
        // different ids.
        ImGui::PushID(i);
        // Compared with the incoming choice, not `result`: the flag must hold still between the
        // style's push and pop. A button clicked in this pass is therefore drawn and recorded as
        // chosen from the next one.
        bool chosen = i == selected;
        if (chosen) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        if (ImGui::Button(texts[i].c_str(), ImVec2(cellWidth, cellHeight))) result = i;
        if (chosen) ImGui::PopStyleColor();
        Record(GuiItem::Kind::ToolbarButton, texts[i], ItemRect(), chosen);
        ImGui::PopID();
    }
    return result;
}

} // namespace

// ---- Drawers ----

GuiDrawerToken Gui::AddDrawer(std::function<void()> draw, std::function<bool()> shown) {
    // Tokens count up from 1, leaving 0 for "no drawer". A missing test is stored as a null
    // pointer, which Shown reads as always shown.
    drawers.push_back({++lastToken, std::make_shared<std::function<void()>>(std::move(draw)),
                       shown ? std::make_shared<std::function<bool()>>(std::move(shown)) : nullptr});
    return lastToken;
}

// An unknown or already removed token changes nothing.
void Gui::RemoveDrawer(GuiDrawerToken token) {
    std::erase_if(drawers, [&](const Drawer& d) { return d.token == token; });
}

// Runs the tests up to the first that holds, and RunDrawers runs them again, so a test should be
// cheap. It mustn't add or remove drawers, as the list is being walked.
bool Gui::HasDrawers() {
    return std::any_of(drawers.begin(), drawers.end(), [](const Drawer& d) { return d.Shown(); });
}

void Gui::RunDrawers(GuiContext& context) {
    // Drawers may add and remove drawers while they run, which would upset a loop over the list
    // itself. One added during the pass first draws in the next.
    auto snapshot = drawers;
    pass.context = &context;
    // Reset once per pass, not per drawer: ids then differ between drawers yet repeat from one
    // pass to the next.
    pass.sequence = 0;
    for (const auto& d : snapshot) {
        // a drawer removed by an earlier one this pass doesn't draw any more
        if (std::none_of(drawers.begin(), drawers.end(), [&](const Drawer& x) { return x.token == d.token; }))
            continue;
        if (!d.Shown()) continue;
        // Each drawer starts from the bare screen with default state, so nothing set by the one
        // before leaks into it.
        pass.scopes.assign(1, Scope{Scope::Screen});
        pass.enabled = true;
        pass.fontSize = kDefaultFontSize;
        pass.textColor = Color::White();
        try {
            (*d.draw)();
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        } catch (...) {
            Debug::LogException("[Gui] A drawer threw a non-standard exception");
        }
        // Reached after an exception as well, when the End calls were skipped. Without the
        // closing, the next drawer would draw inside this one's child window or group.
        if (pass.scopes.size() > 1)
            Debug::LogError("[Gui] A drawer left " + std::to_string(pass.scopes.size() - 1) +
                            " layout groups open; closing them");
        CloseScopesDownTo(1);
    }
    pass.scopes.clear();
    pass.context = nullptr;
}

// ---- State ----

float Gui::ScreenWidth() {
    // Outside a pass this falls back to the current context, and gives 0 when there is none.
    GuiContext* c = pass.context ? pass.context : GuiContext::Current();
    return c ? c->ScreenSize().x : 0.0f;
}

float Gui::ScreenHeight() {
    GuiContext* c = pass.context ? pass.context : GuiContext::Current();
    return c ? c->ScreenSize().y : 0.0f;
}

bool Gui::Enabled() {
    return pass.enabled;
}
// Takes effect from the next control on, since Control reads it when built. Set outside a pass, it
// lasts until the next drawer starts.
void Gui::Enabled(bool enabled) {
    pass.enabled = enabled;
}
float Gui::FontSize() {
    return pass.fontSize;
}
void Gui::FontSize(float pixels) {
    // Held to at least 1 so the font scale worked out from it stays above zero.
    pass.fontSize = std::max(pixels, 1.0f);
}
Color Gui::TextColor() {
    return pass.textColor;
}
void Gui::TextColor(Color color) {
    pass.textColor = color;
}

void Gui::ScrollBarWidth(float pixels) {
    if (!InPass("Gui::ScrollBarWidth")) return;
    // Written to ImGui's style rather than to `pass`, so unlike the font size or colour it isn't
    // reset for the next drawer and holds in later passes too.
    ImGui::GetStyle().ScrollbarSize = std::max(pixels, 1.0f);
}

// ---- Controls ----

void Gui::Label(std::string_view text, GuiOptions options) {
    if (!InPass("Gui::Label")) return;
    Control control;
    // In a row without a fixed width the label stays on one line and is as wide as its text;
    // otherwise it wraps at its width, and the height is measured with that same wrap.
    bool wraps = options.width > 0 || !Horizontal();
    float w = Width(options, TextSize(text).x);
    float h = Height(options, TextSize(text, wraps ? w : -1.0f).y);
    // Reserves the place in the layout; the text is then drawn over it by hand, clipped so that a
    // fixed size smaller than the text cuts it off.
    ImGui::Dummy(ImVec2(w, h));
    Rect r = ItemRect();
    ImVec4 clip(r.x, r.y, r.x + r.width, r.y + r.height);
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(r.x, r.y),
                                        ImGui::GetColorU32(ImGuiCol_Text), text.data(),
                                        text.data() + text.size(), wraps ? w : 0.0f, &clip);
    Record(GuiItem::Kind::Label, text, r);
}

void Gui::Box(std::string_view text, GuiOptions options) {
    if (!InPass("Gui::Box")) return;
    Control control;
    // Padding counts on both sides: a 50-pixel text in a row makes a box 58 wide, and the text
    // wraps at 58 - 8 = 50 again.
    float w = Width(options, TextSize(text).x + 2 * kBoxPadding);
    float h = Height(options, TextSize(text, w - 2 * kBoxPadding).y + 2 * kBoxPadding);
    ImGui::Dummy(ImVec2(w, h));
    Rect r = ItemRect();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    ImVec2 min(r.x, r.y), max(r.x + r.width, r.y + r.height);
    draw->AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_FrameBg), 3.0f);
    draw->AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border), 3.0f);
    ImVec4 clip(min.x + kBoxPadding, min.y + kBoxPadding, max.x - kBoxPadding, max.y - kBoxPadding);
    draw->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(clip.x, clip.y),
                  ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size(),
                  w - 2 * kBoxPadding, &clip);
    Record(GuiItem::Kind::Box, text, r);
}

bool Gui::Button(std::string_view text, GuiOptions options) {
    if (!InPass("Gui::Button")) return false;
    Control control;
    ImVec2 pad = ImGui::GetStyle().FramePadding;
    ImVec2 content = TextSize(text);
    float w = Width(options, content.x + 2 * pad.x);
    float h = Height(options, content.y + 2 * pad.y);
    // ImGui wants a terminated string, which a string_view doesn't promise.
    std::string label(text);
    bool pressed = ImGui::Button(label.c_str(), ImVec2(w, h));
    Record(GuiItem::Kind::Button, text, ItemRect());
    return pressed && pass.enabled;
}

std::string Gui::TextField(std::string_view text, GuiOptions options) {
    std::string value(text);
    if (!InPass("Gui::TextField")) return value;
    Control control;
    ImVec2 pad = ImGui::GetStyle().FramePadding;
    float w = Width(options, std::max(TextSize(text).x, ImGui::GetFontSize() * 8) + 2 * pad.x);
    float h = Height(options, ImGui::GetFontSize() + 2 * pad.y);
    // ImGui makes a field as tall as its font plus twice the padding, so the height is reached
    // through the padding: 30 pixels at font size 14 gives (30 - 14) / 2 = 8. Below the font size
    // the padding stops at 0 and the field stays one line of text tall.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(pad.x, std::max(0.0f, (h - ImGui::GetFontSize()) / 2)));
    ImGui::SetNextItemWidth(w);
    ImGui::InputText("##field", &value);
    ImGui::PopStyleVar();
    Record(GuiItem::Kind::TextField, value, ItemRect());
    return value;
}

bool Gui::Toggle(bool value, std::string_view text, GuiOptions options) {
    if (!InPass("Gui::Toggle")) return value;
    Control control;
    (void)options;
    std::string label(text);
    // Flips the local copy; the caller sees the change through the return value alone. The size
    // follows from the label and font, whatever the options ask for.
    ImGui::Checkbox(label.c_str(), &value);
    Record(GuiItem::Kind::Toggle, text, ItemRect(), value);
    return value;
}

float Gui::HorizontalSlider(float value, float min, float max, GuiOptions options) {
    if (!InPass("Gui::HorizontalSlider")) return value;
    Control control;
    ImVec2 pad = ImGui::GetStyle().FramePadding;
    float w = Width(options, ImGui::GetFontSize() * 10);
    float h = Height(options, ImGui::GetFontSize() + 2 * pad.y);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(pad.x, std::max(0.0f, (h - ImGui::GetFontSize()) / 2)));
    ImGui::SetNextItemWidth(w);
    float edited = value;
    // ImGui rounds a dragged value to the shown format, so dragging moves in steps of 0.1. A value
    // passed in outside the range isn't pulled into it until the user edits it.
    ImGui::SliderFloat("##slider", &edited, min, max, "%.1f");
    ImGui::PopStyleVar();
    Record(GuiItem::Kind::Slider, "", ItemRect());
    return pass.enabled ? edited : value;
}

int Gui::Toolbar(int selected, const std::vector<std::string>& texts, GuiOptions options) {
    // As many columns as texts makes a single row; an empty list returns `selected` before the
    // column count matters.
    return SelectionGrid(selected, texts, int(texts.size()), options);
}

int Gui::SelectionGrid(int selected, const std::vector<std::string>& texts, int columns, GuiOptions options) {
    if (!InPass("Gui::SelectionGrid") || texts.empty()) return selected;
    Control control;
    columns = std::max(1, std::min(columns, int(texts.size())));
    // Rounds up: 7 texts in 3 columns give (7 + 2) / 3 = 3 rows, the last with one button.
    int rows = (int(texts.size()) + columns - 1) / columns;
    ImVec2 pad = ImGui::GetStyle().FramePadding, spacing = ImGui::GetStyle().ItemSpacing;
    float widest = 0, tallest = 0;
    for (const auto& t : texts) {
        ImVec2 s = TextSize(t);
        widest = std::max(widest, s.x + 2 * pad.x);
        tallest = std::max(tallest, s.y + 2 * pad.y);
    }
    float w = Width(options, widest * columns + spacing.x * (columns - 1));
    float h = Height(options, tallest * rows + spacing.y * (rows - 1));
    // Takes the spacing out before dividing: 200 pixels, 3 columns and spacing 4 give (200 - 8) /
    // 3 = 64. The floor of 1 matters because ImGui reads a button size of 0 as automatic and a
    // negative one as aligned to the far edge.
    float cellW = std::max(1.0f, (w - spacing.x * (columns - 1)) / columns);
    float cellH = std::max(1.0f, (h - spacing.y * (rows - 1)) / rows);
    // The group makes the grid one item, so a control after it in a row lands beside the whole
    // grid and not beside its last button.
    ImGui::BeginGroup();
    int result = selected;
    for (int row = 0; row < rows; ++row) {
        int first = row * columns;
        int count = std::min(columns, int(texts.size()) - first);
        int r = ButtonRow(selected, texts, first, count, cellW, cellH);
        // Every row is given the original choice and returns it when not clicked, so a later row
        // can't overwrite a click in an earlier one.
        if (r != selected) result = r;
    }
    ImGui::EndGroup();
    return pass.enabled ? result : selected;
}

void Gui::Image(const Texture& texture, GuiOptions options) {
    if (!InPass("Gui::Image")) return;
    Control control;
    float w = Width(options, float(texture.Width())), h = Height(options, float(texture.Height()));
    ImGui::Dummy(ImVec2(w, h));
    Rect r = ItemRect();
    // Guards the divisions below; an empty texture still takes its place and is recorded.
    if (texture.Width() > 0 && texture.Height() > 0) {
        // The smaller ratio fits both ways: a 200 x 100 texture in a 100 x 100 box scales by 0.5
        // to 100 x 50 and is centred 25 pixels down.
        float scale = std::min(r.width / texture.Width(), r.height / texture.Height());
        ImVec2 size(texture.Width() * scale, texture.Height() * scale);
        ImVec2 min(r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2);
        // The draw list keeps the texture's address, not its pixels, so the texture must live
        // until the pass has been rendered.
        ImGui::GetWindowDrawList()->AddImage(const_cast<Texture*>(&texture), min,
                                             ImVec2(min.x + size.x, min.y + size.y));
    }
    Record(GuiItem::Kind::Texture, texture.Name(), r);
}

void Gui::DrawTexture(Rect rect, const Texture& texture) {
    if (!InPass("Gui::DrawTexture")) return;
    // No Control is made, so the cursor, the row's count and later ids stay as they were. The
    // picture goes into the current window's draw list, under whatever that window draws
    // afterwards.
    ImGui::GetWindowDrawList()->AddImage(const_cast<Texture*>(&texture), ImVec2(rect.x, rect.y),
                                         ImVec2(rect.x + rect.width, rect.y + rect.height));
    pass.context->Record({GuiItem::Kind::Texture, texture.Name(), rect, pass.enabled, false});
}

void Gui::Space(float pixels) {
    if (!InPass("Gui::Space")) return;
    // Between two controls of a row the gap is exactly the space asked for, not that plus the spacing.
    Scope& scope = pass.scopes.back();
    if (scope.kind == Scope::Horizontal && scope.count > 0) {
        // Successive spaces add up, the -1 counting as 0: Space(10) then Space(5) leaves a gap of
        // 15 for the next control.
        scope.gap = std::max(scope.gap, 0.0f) + std::max(pixels, 0.0f);
        return;
    }
    // At the start of a row, or in a column, the space is an invisible item of its own, and the
    // usual item spacing follows it.
    Control control;
    ImGui::Dummy(Horizontal() ? ImVec2(std::max(pixels, 0.0f), 0) : ImVec2(0, std::max(pixels, 0.0f)));
}

// ---- Layout ----

void Gui::BeginHorizontal() {
    if (!InPass("Gui::BeginHorizontal")) return;
    {
        Control control; // takes its place in the surrounding row like any control
    }
    // Opened after the Control is gone, as the group outlives this function and the font, style
    // and id stacks must be level by then.
    ImGui::BeginGroup();
    pass.scopes.push_back({Scope::Horizontal});
}

void Gui::EndHorizontal() {
    PopScope(Scope::Horizontal, "Gui::EndHorizontal");
}

void Gui::BeginArea(Rect rect) {
    if (!InPass("Gui::BeginArea")) return;
    // The cursor is saved before it is moved to the rectangle, for CloseScopesDownTo to restore.
    Scope scope{Scope::Area, 0, -1, ImGui::GetCursorScreenPos()};
    ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
    // There is no Control here, so the sequence is advanced by hand to give the child its own id.
    // Sizes are held to 1 because ImGui takes 0 as "the rest of the region".
    ImGui::BeginChild(
        ChildId(++pass.sequence), ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)), false,
        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    pass.scopes.push_back(scope);
    Record(GuiItem::Kind::Area, "", rect);
}

void Gui::EndArea() {
    PopScope(Scope::Area, "Gui::EndArea");
}

namespace {

// The caller holds the position: when it hands back something else than we last gave, it moved the view.
Vector2 FollowCaller(Vector2 scroll) {
    auto& known = pass.context->ScrollPositions();
    unsigned id = ImGui::GetCurrentWindow()->ID;
    Vector2 now{ImGui::GetScrollX(), ImGui::GetScrollY()};
    auto it = known.find(id);
    // A window not seen before starts at zero, so there just a non-zero request counts as a move.
    if (it != known.end() ? !(it->second == scroll) : !(scroll == Vector2::Zero())) {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
        // ImGui applies a requested scroll when the window next begins, so the request itself is
        // returned now. Asked for 500 where 300 is the limit, this pass returns 500 and the next,
        // finding 500 handed back, returns the real 300.
        now = scroll;
    }
    known[id] = now;
    return now;
}

} // namespace

Vector2 Gui::BeginScrollView(Vector2 scroll, GuiOptions options, bool boxed) {
    if (!InPass("Gui::BeginScrollView")) return scroll;
    { Control control; }
    // An unset size stays 0, which ImGui takes as the rest of the region.
    ImVec2 size(options.width > 0 ? options.width : 0, options.height > 0 ? options.height : 0);
    // Pushed around BeginChild alone: the child picks its padding up there, and windows nested in
    // it don't inherit it.
    if (boxed) ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(kBoxPadding, kBoxPadding));
    // Uses the number the Control above has just taken, so it isn't advanced again.
    ImGui::BeginChild(ChildId(pass.sequence), size, boxed, ImGuiWindowFlags_HorizontalScrollbar);
    if (boxed) ImGui::PopStyleVar();
    pass.scopes.push_back({Scope::ScrollView});
    ImVec2 pos = ImGui::GetWindowPos(), wsize = ImGui::GetWindowSize();
    Record(GuiItem::Kind::ScrollView, "", Rect(pos.x, pos.y, wsize.x, wsize.y));
    return FollowCaller(scroll);
}

Vector2 Gui::BeginScrollArea(Rect rect, Vector2 scroll) {
    if (!InPass("Gui::BeginScrollArea")) return scroll;
    // Opened as an Area, not a ScrollView, so that closing it puts the surrounding cursor back;
    // EndScrollArea therefore pops an Area.
    Scope scope{Scope::Area, 0, -1, ImGui::GetCursorScreenPos()};
    ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
    ImGui::BeginChild(ChildId(++pass.sequence),
                      ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)), false,
                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_HorizontalScrollbar);
    pass.scopes.push_back(scope);
    Record(GuiItem::Kind::ScrollView, "", rect);
    return FollowCaller(scroll);
}

void Gui::EndScrollArea() {
    PopScope(Scope::Area, "Gui::EndScrollArea");
}

void Gui::EndScrollView() {
    PopScope(Scope::ScrollView, "Gui::EndScrollView");
}

} // namespace engine
