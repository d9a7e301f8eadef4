#pragma once
// A fresh assets folder that the game reads from while the object lives (the one before comes back
// afterwards), with data assets written into it as JSON.
#include "game/support/TempFolder.h"

#include "engine/io/Folders.h"
#include "engine/io/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

struct TempAssets {
    std::filesystem::path before = engine::Folders::AssetsPath();
    TempFolder folder;

    TempAssets() {
        engine::Folders::SetAssetsPath(folder.path);
        engine::Resources::ClearCache();
    }
    ~TempAssets() {
        engine::Folders::SetAssetsPath(before);
        engine::Resources::ClearCache();
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes Resources/<type>/<path>.json.
    void Write(const std::string& type, const std::string& path, const nlohmann::json& asset) {
        std::filesystem::path file = folder.path / "Resources" / type / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << asset.dump();
    }
};
