/*
 * Logs two of the engine's folder paths as plain strings while the component wakes.
 */
#include "devtools/testscenes/AssetBundleTest.h"

#include "engine/core/Debug.h"
#include "engine/io/Folders.h"

void AssetBundleTest::Awake() {
    engine::Debug::Log(engine::Folders::AssetsPath().string());
    engine::Debug::Log(engine::Folders::StreamingAssetsPath().string());
}
