#pragma once
// Stock debug page: a browser of the game's data folder. Folders open, files list with their last
// write, pictures show, and files and folders can be deleted. It never leaves the data folder: every
// folder it opens is resolved to its real path and must lie inside the data folder's real path, and a
// delete removes a symbolic link itself, never what it points to. Failures are error codes, logged.
#include "devtools/IControlPanelDrawer.h"
#include "devtools/IControlPanelEventHandler.h"

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/math/Vector2.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
class Texture;
}

class PersistentDataControlPanel : public engine::Component,
                                   public IControlPanelDrawer,
                                   public IControlPanelEventHandler {
public:
    struct Item {
        std::filesystem::path path; // the entry itself (a link stays a link)
        std::string displayName;
        engine::DateTime lastWrite;
    };
    struct FileItem : Item {
        std::string extension;
        bool image = false;
    };
    struct FolderItem : Item {};

    void Init() override;
    void Draw(const engine::Rect& rect) override;
    void OnEvent(ControlPanelEvent e) override;

    // Lists the shown folder again (and drops the picture shown).
    void Refresh();
    // Opens a folder of the list, or the parent; refused (false, logged) when it resolves outside the
    // data folder.
    bool Enter(const FolderItem& folder);
    bool Parent();
    // Deletes a listed file, or a listed folder with everything in it; links are removed, not followed.
    std::error_code Delete(const Item& item);
    // Decodes a listed picture into the view; false (logged) for anything else.
    bool View(const FileItem& file);

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& root() const { return root_; }
    bool AtRoot() const { return path_ == root_; }
    const std::vector<FileItem>& files() const { return files_; }
    const std::vector<FolderItem>& folders() const { return folders_; }
    const engine::Texture* texture() const { return texture_.get(); }

    // Whether `p` resolves (through links) to the data folder or a place inside it.
    bool Inside(const std::filesystem::path& p) const;
    // Removes `p`; a real folder with its contents, depth first, links as links.
    static std::error_code DeleteTree(const std::filesystem::path& p);

private:
    static engine::DateTime LastWrite(const std::filesystem::path& p);

    engine::Vector2 scroll_;
    std::filesystem::path root_;
    std::filesystem::path path_;
    std::vector<FileItem> files_;
    std::vector<FolderItem> folders_;
    std::shared_ptr<engine::Texture> texture_;
};
