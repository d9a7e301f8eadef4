#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it afterwards.
#include "engine/io/Files.h"

#include <filesystem>
#include <random>
#include <string>

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("pictogrid-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        engine::Files::FlushWrites(); // nothing of this test is written into the folder once it is gone
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};
