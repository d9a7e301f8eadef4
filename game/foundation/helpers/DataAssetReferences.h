#pragma once
// Keeps data assets loaded for as long as its object lives: unloading unused assets drops only the ones
// nobody holds.
#include "engine/core/Component.h"

#include <memory>
#include <vector>

class DataAssetReferences : public engine::Component {
public:
    std::vector<std::shared_ptr<const void>> objects;
};
