#pragma once
// One immediate-mode GUI (Dear ImGui underneath): the screen it lays out on, the pointer and keys it
// reads, and one pass a frame in which every registered drawer draws through `Gui`. The same context runs
// headless in tests (no drawing; the layout is read back through Items) and on the desktop, whose renderer
// draws what DrawData holds.
#include "engine/gui/GuiItem.h"
#include "engine/gui/GuiKey.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct ImGuiContext;
struct ImDrawData;
struct ImFont;

namespace engine {

class GuiContext {
public:
    // A screen of width x height pixels; the font is a TrueType file (the built-in bitmap font when it
    // is empty or can't be read, with one log line).
    GuiContext(float width, float height, const std::filesystem::path& fontFile = {});
    ~GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    // The context Gui calls draw into: the newest one alive.
    static GuiContext* Current();

    Vector2 ScreenSize() const { return screen_; }
    void ScreenSize(Vector2 size) { screen_ = size; }

    // ---- Input, in screen pixels from the top-left ----
    void PointerPosition(Vector2 position) { pointer_ = position; }
    // The pointer leaves the screen (no hover).
    void PointerGone() { pointer_ = {-1e9f, -1e9f}; }
    // A press and its release before the next pass (a quick tap) still make one press: the pass sees the
    // pointer down where it went down, the next one sees it up.
    void PointerDown(bool down);
    void Scroll(float lines) { scroll_ += lines; }
    // A sideways wheel (a touchpad, a tilting wheel); positive moves the view to the left.
    void ScrollSideways(float lines) { scrollSideways_ += lines; }
    void Key(GuiKey key, bool down);
    void Modifiers(bool ctrl, bool shift);
    void InputText(std::string_view utf8);

    // One GUI pass with the frame's unscaled time. Without drawers nothing runs and DrawData is null.
    void Frame(float deltaSeconds);

    // What the last pass laid out, in drawing order.
    const std::vector<GuiItem>& Items() const { return items_; }
    // The first control of the last pass with this text (and kind, when given), or null.
    const GuiItem* Find(std::string_view text) const;
    const GuiItem* Find(std::string_view text, GuiItem::Kind kind) const;

    // The last pass's triangles for a renderer, or null when nothing drew.
    ImDrawData* DrawData() const;
    // The font atlas as RGBA pixels (white, the glyphs' coverage in alpha), made afresh on each call:
    // renderers upload it once and let it go. Draw commands without a texture use it; the others name
    // an engine::Texture.
    std::vector<std::uint8_t> FontPixels(int* width, int* height) const;

    // ---- For Gui ----
    ImGuiContext* Imgui() const { return imgui_; }
    // The baked font to draw text of this many pixels with (scaled by what is left over).
    ImFont* FontFor(float pixels) const;
    void Record(GuiItem item) { items_.push_back(std::move(item)); }
    // Scroll positions by scroll view, so a view can tell whether its caller moved it.
    std::map<unsigned, Vector2>& ScrollPositions() { return scrollPositions_; }

private:
    ImGuiContext* imgui_ = nullptr;
    std::vector<ImFont*> fonts_; // one font at several baked sizes, smallest first
    Vector2 screen_;
    Vector2 pointer_{-1e9f, -1e9f};
    bool pointerDown_ = false;
    bool pressUnseen_ = false;      // went down since the last pass
    bool releaseAfterPass_ = false; // came up again before a pass saw the press
    // Held down since before the pass came back (a panel opened under a finger): not a press on a control.
    bool heldFromBefore_ = false;
    float scroll_ = 0;
    float scrollSideways_ = 0;
    bool drew_ = false;
    std::vector<GuiItem> items_;
    std::map<unsigned, Vector2> scrollPositions_;
    GuiContext* previous_ = nullptr;
};

} // namespace engine
