#pragma once
// Test scenes: prints the data folder and the streaming-assets folder when it wakes. The engine has no
// asset bundles, so it stops there.
#include "engine/core/Component.h"

class AssetBundleTest : public engine::Component {
public:
    void Awake() override;
};
