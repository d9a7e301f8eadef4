#pragma once
// The immediate-mode GUI that the debug pages draw with, in the current GuiContext's pass. Controls are
// laid out top to bottom (left to right inside a horizontal row); a control's GuiOptions fix its size.
// Drawing state (font size, text colour, enabled) holds until changed and is reset for every drawer.
// Outside a pass every call does nothing and reports so in development builds.
#include "engine/gui/GuiOptions.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

using GuiDrawerToken = std::uint64_t;

class Gui {
public:
    // ---- Drawers: called in order of adding on every GUI pass ----
    // A drawer with a `shown` test takes part only while the test holds (a panel that is hidden);
    // without one it always does.
    static GuiDrawerToken AddDrawer(std::function<void()> draw, std::function<bool()> shown = {});
    static void RemoveDrawer(GuiDrawerToken token);
    // True while a drawer takes part: without one a GUI pass has nothing to do and is skipped.
    static bool HasDrawers();

    // ---- State ----
    static float ScreenWidth();
    static float ScreenHeight();
    static bool Enabled();
    static void Enabled(bool enabled);
    static float FontSize();
    static void FontSize(float pixels);
    static Color TextColor();
    static void TextColor(Color color);
    static void ScrollBarWidth(float pixels);

    // ---- Controls ----
    static void Label(std::string_view text, GuiOptions options = {});
    // A framed panel with its text at the top.
    static void Box(std::string_view text, GuiOptions options = {});
    // True in the pass in which the pointer is released over the button it went down on.
    static bool Button(std::string_view text, GuiOptions options = {});
    // Returns the text as edited in this pass.
    static std::string TextField(std::string_view text, GuiOptions options = {});
    static bool Toggle(bool value, std::string_view text, GuiOptions options = {});
    // A bar the pointer drags between `min` and `max`; returns the value after this pass.
    static float HorizontalSlider(float value, float min, float max, GuiOptions options = {});
    // A row of buttons of which one is chosen; returns the choice after this pass.
    static int Toolbar(int selected, const std::vector<std::string>& texts, GuiOptions options = {});
    // Buttons `columns` to a row, of which one is chosen; the options size the whole grid.
    static int SelectionGrid(int selected, const std::vector<std::string>& texts, int columns,
                             GuiOptions options = {});
    // A picture scaled into the control's box, keeping its proportions.
    static void Image(const Texture& texture, GuiOptions options = {});
    // A picture stretched over a screen rectangle, outside the layout (a page's background).
    static void DrawTexture(Rect rect, const Texture& texture);
    // A gap along the current row or column.
    static void Space(float pixels);

    // ---- Layout ----
    static void BeginHorizontal();
    static void EndHorizontal();
    // Lays the controls out inside a screen rectangle, leaving the surrounding layout where it was.
    static void BeginArea(Rect rect);
    static void EndArea();
    // An area that scrolls (wheel, shift and wheel sideways, scroll bars) when its controls reach past it;
    // returns its scroll position after this pass, held by the caller like a scroll view's.
    static Vector2 BeginScrollArea(Rect rect, Vector2 scroll);
    static void EndScrollArea();
    // A scrolling region; returns its scroll position after this pass (set a different one to move it).
    static Vector2 BeginScrollView(Vector2 scroll, GuiOptions options = {}, bool boxed = false);
    static void EndScrollView();

    // ---- For GuiContext ----
    static void RunDrawers(class GuiContext& context);
};

} // namespace engine
