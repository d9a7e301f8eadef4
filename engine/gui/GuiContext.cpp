#include "engine/gui/GuiContext.h"

#include "engine/core/Debug.h"
#include "engine/gui/Gui.h"

#include <imgui.h>

#include <fstream>
#include <iterator>

namespace engine {

namespace {
GuiContext* current = nullptr;
// The TrueType font is baked at a ladder of sizes (every pixel size of the usual text, sparser above), and
// each control takes the largest bake not above its own size: renderers sample the atlas without
// filtering, so a glyph scaled down loses rows and columns (the bar of an "F" or "H", the whole of a "t"
// drawn from a large bake at a third of its size), while one scaled up only repeats some.
constexpr float kBakedFontSizes[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 24, 27, 30, 34, 40, 48};
} // namespace

GuiContext::GuiContext(float width, float height, const std::filesystem::path& fontFile)
    : screen_{width, height} {
    ImGuiContext* previousImgui = ImGui::GetCurrentContext();
    imgui_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the GUI keeps nothing on disk
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    io.KeyMap[ImGuiKey_Tab] = int(GuiKey::Tab);
    io.KeyMap[ImGuiKey_LeftArrow] = int(GuiKey::Left);
    io.KeyMap[ImGuiKey_RightArrow] = int(GuiKey::Right);
    io.KeyMap[ImGuiKey_UpArrow] = int(GuiKey::Up);
    io.KeyMap[ImGuiKey_DownArrow] = int(GuiKey::Down);
    io.KeyMap[ImGuiKey_Home] = int(GuiKey::Home);
    io.KeyMap[ImGuiKey_End] = int(GuiKey::End);
    io.KeyMap[ImGuiKey_Delete] = int(GuiKey::Delete);
    io.KeyMap[ImGuiKey_Backspace] = int(GuiKey::Backspace);
    io.KeyMap[ImGuiKey_Enter] = int(GuiKey::Enter);
    io.KeyMap[ImGuiKey_Escape] = int(GuiKey::Escape);
    io.KeyMap[ImGuiKey_A] = int(GuiKey::A);
    io.KeyMap[ImGuiKey_C] = int(GuiKey::C);
    io.KeyMap[ImGuiKey_V] = int(GuiKey::V);
    io.KeyMap[ImGuiKey_X] = int(GuiKey::X);
    io.KeyMap[ImGuiKey_Z] = int(GuiKey::Z);

    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = ImVec2(0, 0);
    style.WindowBorderSize = 0;
    style.FrameRounding = 3;
    style.ItemSpacing = ImVec2(4, 4);

    // The file is read once and every bake made from that one copy, which goes once the atlas is built.
    std::vector<unsigned char> ttf;
    if (!fontFile.empty()) {
        std::ifstream in(fontFile, std::ios::binary);
        ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!ttf.empty()) {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;
        config.OversampleH = 1; // drawn texel for pixel: oversampling only blurs
        config.PixelSnapH = true;
        for (float size : kBakedFontSizes) {
            ImFont* font = io.Fonts->AddFontFromMemoryTTF(ttf.data(), int(ttf.size()), size, &config);
            if (!font) break;
            fonts_.push_back(font);
        }
    }
    if (fonts_.empty()) {
        if (!fontFile.empty()) Debug::LogWarning("[Gui] Can't read the font " + fontFile.string());
        fonts_.push_back(io.Fonts->AddFontDefault());
    }
    // The atlas is kept as coverage alone: its RGBA form is all white but for the alpha, four times the
    // bytes, which each renderer makes for itself when it uploads the atlas. (Its height stays a power
    // of two: texture coordinates of rows then come out exact, where a 651-row atlas drew some glyphs
    // from the row above.)
    unsigned char* pixels;
    int w, h;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h); // builds the atlas, which every pass needs
    io.Fonts->ClearInputData();                    // the built fonts no longer need the file
    ImGui::SetCurrentContext(previousImgui);

    previous_ = current;
    current = this;
}

GuiContext::~GuiContext() {
    if (current == this) current = previous_;
    if (ImGui::GetCurrentContext() == imgui_) ImGui::SetCurrentContext(nullptr);
    ImGui::DestroyContext(imgui_);
}

GuiContext* GuiContext::Current() {
    return current;
}

ImFont* GuiContext::FontFor(float pixels) const {
    ImFont* best = fonts_.front(); // below the smallest bake: that one, scaled down
    for (ImFont* font : fonts_)
        if (font->FontSize <= pixels + 0.01f) best = font;
    return best;
}

void GuiContext::PointerDown(bool down) {
    if (down) {
        pointerDown_ = pressUnseen_ = true;
        releaseAfterPass_ = false;
    } else if (pressUnseen_) {
        releaseAfterPass_ = true;
    } else {
        pointerDown_ = false;
    }
}

void GuiContext::Key(GuiKey key, bool down) {
    ImGui::SetCurrentContext(imgui_);
    ImGui::GetIO().KeysDown[int(key)] = down;
}

void GuiContext::Modifiers(bool ctrl, bool shift) {
    ImGui::SetCurrentContext(imgui_);
    ImGui::GetIO().KeyCtrl = ctrl;
    ImGui::GetIO().KeyShift = shift;
}

void GuiContext::InputText(std::string_view utf8) {
    ImGui::SetCurrentContext(imgui_);
    std::string text(utf8);
    ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
}

const GuiItem* GuiContext::Find(std::string_view text) const {
    for (const auto& item : items_)
        if (item.text == text) return &item;
    return nullptr;
}

const GuiItem* GuiContext::Find(std::string_view text, GuiItem::Kind kind) const {
    for (const auto& item : items_)
        if (item.kind == kind && item.text == text) return &item;
    return nullptr;
}

void GuiContext::Frame(float deltaSeconds) {
    bool resumed = !drew_;
    drew_ = false;
    if (!Gui::HasDrawers()) {
        items_.clear();
        pressUnseen_ = false; // no pass to see a tap: it's gone
        if (releaseAfterPass_) pointerDown_ = releaseAfterPass_ = false;
        return;
    }
    if (resumed && pointerDown_) heldFromBefore_ = true;
    if (!pointerDown_) heldFromBefore_ = false;
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(screen_.x, screen_.y);
    io.DeltaTime = deltaSeconds > 0 ? deltaSeconds : 1.0f / 60.0f;
    io.MousePos = ImVec2(pointer_.x, pointer_.y);
    io.MouseDown[0] = pointerDown_ && !heldFromBefore_;
    pressUnseen_ = false;
    if (releaseAfterPass_) {
        pointerDown_ = releaseAfterPass_ = false;
    }
    io.MouseWheel = scroll_;
    io.MouseWheelH = scrollSideways_;
    scroll_ = scrollSideways_ = 0;
    items_.clear();

    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollWithMouse);
    Gui::RunDrawers(*this);
    ImGui::End();
    ImGui::Render();
    drew_ = true;
}

ImDrawData* GuiContext::DrawData() const {
    if (!drew_) return nullptr;
    ImGui::SetCurrentContext(imgui_);
    ImDrawData* data = ImGui::GetDrawData();
    // A pass whose drawers drew nothing leaves the picture as it was.
    return data && data->TotalVtxCount > 0 ? data : nullptr;
}

std::vector<std::uint8_t> GuiContext::FontPixels(int* width, int* height) const {
    ImGui::SetCurrentContext(imgui_);
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    *width = atlas.TexWidth;
    *height = atlas.TexHeight;
    std::vector<std::uint8_t> rgba;
    if (!atlas.TexPixelsAlpha8) return rgba;
    const std::size_t count = std::size_t(atlas.TexWidth) * std::size_t(atlas.TexHeight);
    rgba.assign(count * 4, 255);
    for (std::size_t i = 0; i < count; ++i)
        rgba[i * 4 + 3] = atlas.TexPixelsAlpha8[i];
    return rgba;
}

} // namespace engine
