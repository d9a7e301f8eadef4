#include "devtools/PersistentDataControlPanel.h"

#include "devtools/CP.h"
#include "devtools/ControlPanel.h"
#include "foundation/helpers/DateTimeExtensions.h"

#include "engine/core/Debug.h"
#include "engine/gui/Gui.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Texture.h"
#include "engine/io/Folders.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using engine::Gui;

namespace {

constexpr const char* kTag = "[PersistentDataControlPanel] ";
constexpr std::uintmax_t kMaxImageBytes = 32u << 20;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Whether `inner` is `outer` or lies below it, compared part by part (both already canonical).
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return o == outer.end();
}

void LogFailure(const std::string& what, const fs::path& p, const std::error_code& ec) {
    engine::Debug::LogError(kTag + what + " \"" + p.string() + "\": " + ec.message());
}

} // namespace

void PersistentDataControlPanel::Init() {
    std::error_code ec;
    fs::path data = engine::Folders::PersistentDataPath();
    root_ = fs::weakly_canonical(data, ec);
    if (ec) root_ = data.lexically_normal();
    path_ = root_;
    files_.clear();
    folders_.clear();
}

void PersistentDataControlPanel::OnEvent(ControlPanelEvent e) {
    ControlPanel* panel = ControlPanel::Instance();
    bool open = panel && panel->IsControlPanelDrawerCurrent(static_cast<IControlPanelEventHandler*>(this));
    if (e == ControlPanelEvent::Show || (e == ControlPanelEvent::ChangePage && open)) Refresh();
}

engine::DateTime PersistentDataControlPanel::LastWrite(const fs::path& p) {
    std::error_code ec;
    auto written = fs::last_write_time(p, ec);
    if (ec) return {};
    auto since = std::chrono::file_clock::to_sys(written).time_since_epoch();
    constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return engine::DateTime(kUnixEpochTicks + ticks.count(), engine::DateTimeKind::Utc).ToLocalTime();
}

bool PersistentDataControlPanel::Inside(const fs::path& p) const {
    std::error_code ec;
    fs::path real = fs::canonical(p, ec);
    return !ec && IsWithin(real, root_);
}

void PersistentDataControlPanel::Refresh() {
    texture_.reset();
    files_.clear();
    folders_.clear();
    std::error_code ec;
    fs::directory_iterator it(path_, ec), end;
    if (ec) {
        LogFailure("Cannot list", path_, ec);
        return;
    }
    for (; it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        std::string name = entry.filename().string();
        std::error_code statusError;
        // A link to a folder is listed as a folder; opening it is checked, deleting it removes the link.
        bool folder = fs::is_directory(fs::status(entry, statusError));
        if (folder) {
            FolderItem item;
            item.path = entry;
            item.displayName = "[" + name + "]";
            item.lastWrite = LastWrite(entry);
            folders_.push_back(item);
        } else {
            FileItem item;
            item.path = entry;
            item.displayName = name;
            item.lastWrite = LastWrite(entry);
            item.extension = entry.extension().string();
            std::string ext = Lower(item.extension);
            item.image = ext == ".jpg" || ext == ".png";
            files_.push_back(item);
        }
    }
    if (ec) LogFailure("Cannot list all of", path_, ec);
    auto byName = [](const Item& a, const Item& b) { return a.displayName < b.displayName; };
    std::sort(files_.begin(), files_.end(), byName);
    std::sort(folders_.begin(), folders_.end(), byName);
}

bool PersistentDataControlPanel::Enter(const FolderItem& folder) {
    std::error_code ec;
    fs::path real = fs::canonical(folder.path, ec);
    if (ec || !IsWithin(real, root_)) {
        engine::Debug::LogWarning(kTag + std::string("Not opening \"") + folder.path.string() +
                                  "\": it lies outside the data folder");
        return false;
    }
    path_ = real;
    return true;
}

bool PersistentDataControlPanel::Parent() {
    if (AtRoot() || !IsWithin(path_, root_)) {
        path_ = root_;
        return false;
    }
    path_ = path_.parent_path();
    return true;
}

std::error_code PersistentDataControlPanel::DeleteTree(const fs::path& p) {
    std::error_code ec;
    fs::file_status status = fs::symlink_status(p, ec);
    if (ec) return ec;
    if (fs::is_directory(status)) { // a real folder, not a link to one
        std::vector<fs::path> children;
        for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec))
            children.push_back(it->path());
        if (ec) return ec;
        for (const fs::path& child : children)
            if (std::error_code childError = DeleteTree(child)) return childError;
    }
    fs::remove(p, ec);
    return ec;
}

std::error_code PersistentDataControlPanel::Delete(const Item& item) {
    // Only an entry of the folder shown, itself inside the data folder.
    std::error_code ec;
    if (item.path.parent_path() != path_ || !Inside(path_) || item.path.filename().empty() ||
        item.path.filename() == "." || item.path.filename() == "..")
        ec = std::make_error_code(std::errc::operation_not_permitted);
    else
        ec = DeleteTree(item.path);
    if (ec) LogFailure("Cannot delete", item.path, ec);
    return ec;
}

bool PersistentDataControlPanel::View(const FileItem& file) {
    if (!file.image || !Inside(file.path)) {
        engine::Debug::LogWarning(kTag + std::string("Not viewing \"") + file.path.string() + "\"");
        return false;
    }
    std::error_code ec;
    std::uintmax_t size = fs::file_size(file.path, ec);
    if (ec || size > kMaxImageBytes) {
        LogFailure("Cannot read", file.path, ec ? ec : std::make_error_code(std::errc::file_too_large));
        return false;
    }
    std::ifstream in(file.path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    texture_ = engine::ImageCodec::Decode(bytes, &error);
    if (!texture_)
        engine::Debug::LogError(kTag + std::string("Cannot decode \"") + file.path.string() + "\": " + error);
    return texture_ != nullptr;
}

void PersistentDataControlPanel::Draw(const engine::Rect& /*rect*/) {
    Gui::Label(path_.string(), CP::LO(1, 0.04f));
    bool changed = Gui::Button("Refresh", CP::LO(0.5f, 0.04f));
    if (texture_) Gui::Image(*texture_, CP::LO(1, 0.35f));
    scroll_ = Gui::BeginScrollView(scroll_, CP::LO(1, 0), true);
    if (!AtRoot() && Gui::Button("[PARENT]", CP::LO(0.4f, 0.04f))) changed = Parent() || true;
    std::vector<FolderItem> folders = folders_; // the buttons below may change the lists
    for (const FolderItem& folder : folders) {
        Gui::BeginHorizontal();
        if (Gui::Button(folder.displayName, CP::LO(0.4f, 0.04f))) changed = Enter(folder) || changed;
        Gui::Label(Toolbox::DateTimeExtensions::ToStringEnglishGB(folder.lastWrite), CP::LO(0.2f, 0.04f));
        Gui::Space(CP::PW(0.25f));
        if (Gui::Button("Delete", CP::LO(0.1f, 0.04f))) {
            Delete(folder);
            changed = true;
        }
        Gui::EndHorizontal();
    }
    Gui::Space(CP::PH(0.02f));
    std::vector<FileItem> files = files_;
    bool viewed = false;
    for (const FileItem& file : files) {
        Gui::BeginHorizontal();
        Gui::Label(file.displayName, CP::LO(0.4f, 0.04f));
        Gui::Label(Toolbox::DateTimeExtensions::ToStringEnglishGB(file.lastWrite), CP::LO(0.2f, 0.04f));
        Gui::Enabled(file.image);
        if (Gui::Button("View", CP::LO(0.2f, 0.04f))) viewed = View(file);
        Gui::Enabled(true);
        Gui::Space(CP::PW(0.05f));
        if (Gui::Button("Delete", CP::LO(0.1f, 0.04f))) {
            Delete(file);
            changed = true;
        }
        Gui::EndHorizontal();
    }
    Gui::EndScrollView();
    if (changed && !viewed) Refresh();
}
