#pragma once
// The one data asset of class T from the resources: the asset named after the class, else the first
// asset of its type; null (with the resources' line) when there is none.
#include "engine/io/Resources.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

template <engine::DataAsset T> class ResourceDataAssetSingleton {
public:
    // `className` is the asset's name in its folder (the class's name).
    static std::shared_ptr<const T> Instance(const std::string& className) {
        if (instance) return instance;
        instance = engine::Resources::Load<T>(className);
        if (!instance) instance = FirstOfType();
        return instance;
    }
    static void Reset() { instance.reset(); }

private:
    static std::shared_ptr<const T> FirstOfType() {
        auto probe = engine::Resources::AssetFile(T::AssetType, "probe");
        if (!probe) return nullptr;
        std::error_code error;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(probe->parent_path(), error))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
        std::sort(names.begin(), names.end());
        for (const auto& name : names)
            if (auto asset = engine::Resources::Load<T>(name)) return asset;
        return nullptr;
    }

    static inline std::shared_ptr<const T> instance;
};
